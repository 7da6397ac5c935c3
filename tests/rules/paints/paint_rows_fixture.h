// Rounds of the match room for the tests of the paints' effects: cards of chosen keys lie on
// chosen slots, some wearing a paint of the registry (put on as the shop puts it, so its on_add
// has run), the player plays the row's turns, and the row's check reads what the paints did.
//
//   {"copper_wash_pays_its_own_card",
//    {{"A", "p004", 0}, {"A", "", 3}},          // lays: key, paint, slot
//    {"A"},                                     // moves: a match of A
//    [](PaintRowsTest& t) { EXPECT_EQ(t.payout(0, "p004"), 1); }},
//
// Keys of one letter are plain cards without effects (they note their hooks in the journal);
// keys like "c081" are cards of the registry.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_fixture.h"
#include "rules/run/player_run.h"

namespace paint_rows {

// Where a lay's card lies after the first deal.
inline constexpr int DEALT = -2;      // where the deal put it
inline constexpr int OFF_BOARD = -1;  // back among the cards still to be dealt

struct Lay {
  std::string key;
  std::string paint = "";  // none when empty
  int slot = DEALT;
  Money payout = -1;  // -1: the definition's (0 for a plain card)
};

class PaintRowsTest;
using RowCheck = std::function<void(PaintRowsTest&)>;

struct Row {
  std::string name;
  std::vector<Lay> lays;
  // "A" turns up a set of A; "A/B" an A and a B, a turn without a match; "A." one A, and the
  // turn goes on.
  std::vector<std::string> moves;
  RowCheck check;
  RowCheck before = nullptr;  // after the deal, before the first move
  int hats = 0;               // hats of the run (without effects)
};

inline void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}
inline std::string row_name(const ::testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

// A new paint of the key, also of a definition the registry leaves out of play (a saved card
// may still name one, and the definition keeps its effect).
inline std::shared_ptr<PaintData> paint_definition_new(const std::string& key) {
  const auto& factories = PaintRegistry::factories();
  const auto found = factories.find(key);
  if (found == factories.end()) return nullptr;
  std::shared_ptr<PaintData> paint = found->second();
  paint->key = key;
  return paint;
}

class PaintRowsTest : public MatchHatTest {
 public:
  // Lays the cards, starts the round and plays the moves.
  void play(const Row& row) {
    for (int k = 0; k < row.hats; ++k) hat_add("h_plain" + std::to_string(k), false);
    for (const Lay& lay : row.lays) cards_.push_back(lay_card(lay));
    start();
    for (std::size_t k = 0; k < row.lays.size(); ++k) {
      if (row.lays[k].slot >= 0) {
        board_place(cards_[k], row.lays[k].slot);
      } else if (row.lays[k].slot == OFF_BOARD && cards_[k]->board_i >= 0) {
        room().board[static_cast<std::size_t>(cards_[k]->board_i)] = nullptr;
        cards_[k]->board_i = -1;
        room().deck.push_back(cards_[k]);
      }
    }
    if (row.before) row.before(*this);
    moves_play(row.moves);
  }

  void moves_play(const std::vector<std::string>& moves) {
    for (const std::string& move : moves) {
      const auto slash = move.find('/');
      if (!move.empty() && move.back() == '.') {
        press_key(move.substr(0, move.size() - 1));
        continue;
      }
      if (slash == std::string::npos) {
        match(move);
      } else {
        press_key(move.substr(0, slash));
        press_key(move.substr(slash + 1));
      }
      room().background_pressed();
      settle();
    }
  }

  // What the checks read: the card of lay i, its books under a source, a made match.
  CardData& card(std::size_t i) { return *cards_.at(i); }
  Money payout(std::size_t i, const std::string& source) { return card(i).sources.get(source); }
  Money bonus(std::size_t i, const std::string& source) {
    return card(i).sources_bonus.get(source);
  }
  MatchData& match_made(std::size_t i) { return *room().matches.at(i); }
  int journal_count(const std::string& line) const {
    int count = 0;
    for (const std::string& entry : journal_) count += entry == line;
    return count;
  }
  // A copy of the effect generator as it stands, to foresee the draws of a paint.
  engine::RandomNumberGenerator rng_now() { return room().rng; }

  using MatchHatTest::board_place;
  using MatchHatTest::journal_;
  using MatchHatTest::press;
  using MatchHatTest::press_key;
  using MatchHatTest::room;
  using MatchHatTest::run;

  CardList cards_;  // by lay

 private:
  CardDataPtr lay_card(const Lay& lay) {
    CardDataPtr card;
    if (lay.key.size() == 1) {
      card = std::make_shared<JournalCard>(lay.key, &journal_);
      run().deck.push_back(card);
    } else {
      card = deck_add_key(lay.key);
    }
    if (lay.payout >= 0) card->money_payout = lay.payout;
    if (!lay.paint.empty()) {
      card->paint = paint_definition_new(lay.paint);
      EXPECT_TRUE(card->paint) << "no paint " << lay.paint;
      if (card->paint) card->paint->on_add(*card);
    }
    return card;
  }
};

}  // namespace paint_rows
