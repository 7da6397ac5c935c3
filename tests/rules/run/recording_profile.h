// RecordingProfile: a profile for run tests. It holds the few things the run reads (card
// types, cat unlocks, which definitions count as unlocked) and writes every call the run makes
// into a shared trace, so a test sees what was booked and in which order, among the hooks.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/run/run_profile.h"

class RecordingProfile : public RunProfile {
 public:
  explicit RecordingProfile(std::vector<std::string>& trace) : trace_(trace) {}

  std::vector<std::string> type_unlocks() const override { return types; }
  bool type_unlocked(const std::string& type_key) const override {
    return std::find(types.begin(), types.end(), type_key) != types.end();
  }
  void type_unlock(const std::string& type_key) override {
    types.push_back(type_key);
    notifications.push_back(type_key);
    trace_.push_back("type_unlock " + type_key);
  }

  // A definition is unlocked unless it waits for a type that is not unlocked.
  bool card_unlock_check(const std::string& card_key) const override {
    const CardData* card = game_data().card_defs.get(card_key);
    return card && types_allow(card->unlock, card->types);
  }
  bool hat_unlock_check(const std::string& hat_key) const override {
    const HatData* hat = game_data().hat_defs.get(hat_key);
    return hat && types_allow(hat->unlock, hat->types);
  }

  std::vector<std::pair<std::string, int>> cat_unlocks() const override { return cats; }
  void cat_unlock_set(const std::string& cat_key, int difficulty) override {
    for (auto& [key, value] : cats) {
      if (key == cat_key) {
        value = difficulty;
        return;
      }
    }
    cats.emplace_back(cat_key, difficulty);
  }

  void stat_add(const std::string& stat_key, const std::string& cat_key,
                std::int64_t value) override {
    stats[{"TOTAL", stat_key}] += value;
    stats[{cat_key, stat_key}] += value;
    trace_.push_back("stat_add " + stat_key + " " + cat_key + " " + std::to_string(value));
  }
  void discovery_set(const std::string& key) override {
    discovered.insert(key);
    trace_.push_back("discovery_set " + key);
  }
  void discovery_win(const std::string& key) override {
    ++wins_held[key];
    trace_.push_back("discovery_win " + key);
  }
  void condition_unlock_event(UnlockEvent event) override {
    trace_.push_back("condition_unlock_event " + std::to_string(static_cast<int>(event)));
  }

  int cat_unlock(const std::string& cat_key) const {
    for (const auto& [key, value] : cats) {
      if (key == cat_key) return value;
    }
    return -1;
  }

  std::vector<std::string> types{"t_fruit",   "t_food",    "t_produce",  "t_animal",
                                 "t_finance", "t_trinket", "t_clothing", "t_shiny"};
  std::vector<std::pair<std::string, int>> cats{{"orange", 0}};
  std::vector<std::string> notifications;
  std::map<std::pair<std::string, std::string>, std::int64_t> stats;
  std::set<std::string> discovered;
  std::map<std::string, int> wins_held;

 private:
  bool types_allow(int unlock, const std::vector<std::string>& def_types) const {
    if ((unlock & Unlock::TYPE) == 0) return true;
    return std::any_of(def_types.begin(), def_types.end(),
                       [&](const std::string& type) { return type_unlocked(type); });
  }

  std::vector<std::string>& trace_;
};
