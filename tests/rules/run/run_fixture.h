// RunTest: the game's rules on a temporary user data folder that a test can quit and start
// again on the same folder, with a RecordingProfile in place of the player's profile, the
// log captured, and a few small test definitions whose hooks write into the same trace.
//
// Test definitions (added to the registry at every start):
//   cards  c990 (t_fruit), c991 (t_shiny), c992 (t_tool), c993 (t_hero, type-locked),
//          c994 (its on_add adds the hat h992), c995 (t_shiny and t_tool)
//   hats   h990 and h992 (record their hooks), h991 (its on_add adds a card c990)
//   paint  p990
//   cat    "tabby": deck c990 c990 c991 c991, hat h991, 6 turns, 3 flips, sets of 3
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/json.h"
#include "engine/scene/scene_tree.h"
#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/content_services.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/run/player_run.h"
#include "rules/run/recording_profile.h"
#include "support/rules_context.h"
#include "support/temp_dir.h"

// Where the test definitions' hooks write, and the run a card's hook gives a hat to.
inline std::vector<std::string>* run_test_trace = nullptr;
inline PlayerRun* run_test_run = nullptr;

inline void trace_note(const std::string& line) {
  if (run_test_trace) run_test_trace->push_back(line);
}

class TraceCard : public CardData {
 public:
  TraceCard(const std::string& card_key, std::vector<std::string> card_types, int card_unlock,
            std::string hat_to_add)
      : hat_to_add_(std::move(hat_to_add)) {
    key = card_key;
    money_payout = 1;
    types = std::move(card_types);
    unlock = card_unlock;
  }
  bool on_add() override {
    trace_note(key + " on_add");
    if (!hat_to_add_.empty()) run_test_run->hat_add(HatData::from_key(hat_to_add_));
    return true;
  }

 private:
  std::string hat_to_add_;
};

class TraceHat : public HatData {
 public:
  TraceHat(const std::string& hat_key, std::string card_to_add)
      : card_to_add_(std::move(card_to_add)) {
    key = hat_key;
  }
  bool on_add() override {
    trace_note(key + " on_add");
    if (!card_to_add_.empty()) content_run().card_add(CardData::from_key(card_to_add_));
    return true;
  }
  bool on_card_add(CardData& card_data) override {
    trace_note(key + " on_card_add " + card_data.key);
    return true;
  }

 private:
  std::string card_to_add_;
};

class TabbyCat : public CatData {
 public:
  TabbyCat() {
    key = "tabby";
    order = 9;
    turns = 6;
    flips_per_turn = 3;
    cards_per_match = 3;
    deck_set({"c990", "c990", "c991", "c991"});
    hat_set("h991");
  }
};

class RunTest : public ::testing::Test {
 protected:
  RunTest() {
    engine::log_sink_set(
        [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    run_test_trace = &trace;
    launch();
  }
  ~RunTest() override {
    app_.reset();
    run_test_run = nullptr;
    run_test_trace = nullptr;
    engine::log_sink_set({});
  }

  // Quits the game and starts it again on the same user data folder.
  void relaunch() {
    app_.reset();
    launch();
  }

  PlayerRun& run() { return app_->run(); }
  PlayerProfile& player_profile() { return app_->profile(); }
  PlayerSettings& player_settings() { return app_->settings(); }
  std::string run_path() const { return folder_ / "profiles/0/run.json"; }
  // Runs one frame, with its end-of-frame calls.
  void frame() { app_->tree().step(1.0 / 60.0); }

  // A run with something in every field.
  void run_fill() {
    run().game_new("tabby", 2);
    CardDataPtr painted = CardData::from_key("c992");
    painted->paint = PaintData::from_key("p990");
    painted->paint_price = 25;
    painted->money_payout_add(4, "h991");
    painted->counter = 3;
    run().card_add(painted);
    run().hat_add(HatData::from_key("h990"));
    run().hats.back()->counter = 2;
    run().hats.back()->money_stored = 30;
    run().level = 4;
    run().turns = 9;
    run().cat_snacks = 123;
    run().shop_turn_increase = 1;
    run().shop_cards_remove = 2;
    run().hat_cost = 77;
    run().hat_goal = HatData::from_key("h992");
    run().hat_goal->price = 77;
    run().hat_goal_cards = {CardData::from_key("c995"), CardData::from_key("c995")};
    run().run_stats = {500, 12, 90};
    run().room = GameRoom::SHOP;
    run().room_data =
        engine::Json::parse(R"({"rng_seed": 18446744073709551557, "offers": [1, "x"]})");
    // A state above 2^63 (and so above 2^53): a double would round it.
    run().rng.set_seed(0x9e3779b97f4a7c15ull);
    run().rng.set_state(0xfedcba9876543211ull);
  }

  bool logged_line_starting(const std::string& start) const {
    for (const auto& line : logged) {
      if (line.rfind(start, 0) == 0) return true;
    }
    return false;
  }

  std::vector<std::string> deck_keys() {
    std::vector<std::string> keys;
    for (const auto& card : run().deck) keys.push_back(card->key);
    return keys;
  }
  std::vector<std::string> hat_keys() {
    std::vector<std::string> keys;
    for (const auto& hat : run().hats) keys.push_back(hat->key);
    return keys;
  }

  TempDir folder_;
  std::vector<std::string> trace;
  std::vector<std::string> logged;
  RecordingProfile profile{trace};

 private:
  void launch() {
    engine::translation_server().clear();
    app_ = std::make_unique<RulesContext>(RulesOptions{folder_.path()});
    run_test_run = &app_->run();
    definitions_add();
    run().profile_set(&profile);
  }

  void definitions_add() {
    GameData& registry = game_data();
    card_add("c990", {"t_fruit"});
    card_add("c991", {"t_shiny"});
    card_add("c992", {"t_tool"});
    card_add("c993", {"t_hero"}, Unlock::TYPE);
    card_add("c994", {"t_fruit"}, Unlock::UNLOCKED, "h992");
    card_add("c995", {"t_shiny", "t_tool"});
    hat_add("h990", "");
    hat_add("h991", "c990");
    hat_add("h992", "");
    auto paint_factory = [] {
      auto paint = std::make_shared<PaintData>();
      paint->key = "p990";
      return paint;
    };
    registry.paint_defs.add("p990", paint_factory(), paint_factory);
    registry.cat_defs.add("tabby", std::make_shared<TabbyCat>());
  }

  void card_add(const std::string& key, std::vector<std::string> types,
                int unlock = Unlock::UNLOCKED, const std::string& hat_to_add = "") {
    auto factory = [=] {
      return std::shared_ptr<CardData>(std::make_shared<TraceCard>(key, types, unlock, hat_to_add));
    };
    game_data().card_defs.add(key, factory(), factory);
  }
  void hat_add(const std::string& key, const std::string& card_to_add) {
    auto factory = [=] {
      return std::shared_ptr<HatData>(std::make_shared<TraceHat>(key, card_to_add));
    };
    game_data().hat_defs.add(key, factory(), factory);
  }

  std::unique_ptr<RulesContext> app_;
};
