// ContentTest: the rules services in a fresh folder with the real content registry, fake run
// and profile services, captured log lines, and helpers that add small test definitions to
// the registry.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "support/rules_context.h"
#include "support/temp_dir.h"

// A run whose answers a test sets; the cards it is given are kept in `deck`.
class FakeRun : public ContentRun {
 public:
  bool loaded() const override { return is_loaded; }
  const CatData* cat() const override { return run_cat; }
  int difficulty() const override { return run_difficulty; }
  int level() const override { return run_level; }
  int cards_per_match() const override { return set_size; }
  const CardList& deck_cards() const override { return deck; }
  bool card_unlocked(const std::string& key) const override {
    return all_unlocked || unlocked.count(key) > 0;
  }
  void card_add(std::shared_ptr<CardData> card) override { deck.push_back(std::move(card)); }

  bool is_loaded = true;
  const CatData* run_cat = nullptr;
  int run_difficulty = 0;
  int run_level = 1;
  int set_size = 2;
  bool all_unlocked = true;
  std::set<std::string> unlocked;
  CardList deck;
};

class FakeProfile : public ContentProfile {
 public:
  bool discovered(const std::string& key) const override { return discovery.count(key) > 0; }
  std::int64_t stat_get(const std::string& bucket, const std::string& key) const override {
    if (bucket != "TOTAL") return 0;
    if (key == "rounds_won") return rounds_won;
    const auto found = totals.find(key);
    return found == totals.end() ? 0 : found->second;
  }

  std::set<std::string> discovery;
  std::int64_t rounds_won = 0;
  std::map<std::string, std::int64_t> totals;  // the other statistics of "TOTAL"
};

class ContentTest : public ::testing::Test {
 protected:
  ContentTest() : rules_(RulesOptions{temp_.path()}) {
    engine::log_sink_set(
        [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
  }
  ~ContentTest() override { engine::log_sink_set({}); }

  // A card definition with only catalogue fields, added to the registry.
  void card_def_add(const std::string& key, Money payout, Rarity rarity = Rarity::COMMON,
                    std::vector<std::string> types = {}, int spawn = Spawn::ENABLED) {
    auto factory = [=] {
      auto card = std::make_shared<CardData>();
      card->money_payout = payout;
      card->rarity = rarity;
      card->types = types;
      card->spawn = spawn;
      return card;
    };
    game_data().card_defs.add(key, factory(), factory);
  }
  // A hat definition of a given class, added to the registry.
  template <class Hat = HatData>
  void hat_def_add(const std::string& key) {
    auto factory = [] { return std::shared_ptr<HatData>(std::make_shared<Hat>()); };
    game_data().hat_defs.add(key, factory(), factory);
  }
  // A paint definition of a given class, added to the registry.
  template <class Paint = PaintData>
  void paint_def_add(const std::string& key) {
    auto factory = [] { return std::shared_ptr<PaintData>(std::make_shared<Paint>()); };
    game_data().paint_defs.add(key, factory(), factory);
  }

  TempDir temp_;
  RulesContext rules_;
  FakeRun run;
  FakeProfile profile;
  ContentServiceInstall<ContentRun> run_install_{&run};
  ContentServiceInstall<ContentProfile> profile_install_{&profile};
  std::vector<std::string> logged;
};
