// BoosterTest: the game's rules, whose run draws boosters only from small test definitions.
//
// The run (loaded, as in the shop) has sets of two; its card unlocks hold only the test cards, so
// the real catalogue stays out of every pool, and the paint registry holds only the test paints.
// The profile is a RecordingProfile with its eight first-start types.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/content/paint_data.h"
#include "rules/run/player_run.h"
#include "rules/run/recording_profile.h"
#include "rules/shop/booster_data.h"
#include "support/rules_context.h"

// A paint that books 2 coins on its card when it is put on, so a test sees on_add ran.
class BookingPaint : public PaintData {
 public:
  bool on_add(CardData& card_data) override {
    card_data.money_payout_add(2, key);
    return true;
  }
};

// Registers a booking paint under `key` for the test.
inline void booking_paint_def_add(const std::string& key, Rarity rarity, int spawn) {
  auto factory = [=] {
    auto paint = std::make_shared<BookingPaint>();
    paint->key = key;
    paint->rarity = rarity;
    paint->spawn = spawn;
    return std::shared_ptr<PaintData>(paint);
  };
  game_data().paint_defs.add(key, factory(), factory);
}

class BoosterTest : public RulesTest {
 protected:
  BoosterTest() {
    engine::log_sink_set([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::ERROR) errors.emplace_back(line);
    });
    rules_.run().profile_set(&profile);
    // Packs are made and opened in the shop, inside a run.
    rules_.run().loaded = true;
    rules_.run().cards_per_match = 2;
    game_data().paint_defs.clear();
  }
  ~BoosterTest() override { engine::log_sink_set({}); }

  // A test card, unlocked for the run unless said otherwise.
  void card_def_add(const std::string& key, Rarity rarity, std::vector<std::string> types = {},
                    int spawn = Spawn::ENABLED, bool unlocked = true) {
    auto factory = [=] {
      auto card = std::make_shared<CardData>();
      card->key = key;
      card->rarity = rarity;
      card->types = types;
      card->spawn = spawn;
      return card;
    };
    game_data().card_defs.add(key, factory(), factory);
    if (unlocked) rules_.run().card_unlocks.push_back(key);
  }
  void paint_def_add(const std::string& key, Rarity rarity, int spawn = Spawn::ENABLED) {
    booking_paint_def_add(key, rarity, spawn);
  }

  // A pack on a generator of a fixed seed.
  static BoosterData pack_seeded(std::uint64_t seed) {
    BoosterData pack;
    pack.rng.set_seed(seed);
    return pack;
  }

  // The key of each set, in order.
  static std::vector<std::string> set_keys(const BoosterData::CardSets& sets) {
    std::vector<std::string> keys;
    for (const auto& set : sets) keys.push_back(set.empty() ? "" : set.front()->key);
    return keys;
  }

  std::vector<std::string> trace;
  RecordingProfile profile{trace};
  std::vector<std::string> errors;
};
