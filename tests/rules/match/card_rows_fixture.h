// Rows of card effects played in a real round: the cards of a row lie on chosen slots, the
// player turns up the row's plays one after another, and the row's checks read what changed.
//
//   {"fireworks_beside",
//    {{"c034", 5}, {"c034", 15}, {"c001", 6}, {"c001", 0}},  // lays: key and slot
//    {miss("c034", "c001")},                                // plays
//    {bonus(2, "c034", 1)}},                                // the card of lay 2 gained 1
//
// A lay's slot is where its card is moved after the first deal (every card of a row is dealt
// at once); slot -1 keeps a card in the deck off the board, as a card still to be dealt.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "match_fixture.h"
#include "rules/content/match_data.h"
#include "rules/run/player_run.h"

namespace card_rows {

struct Lay {
  std::string key;
  int slot = -1;
  Money payout = -1;  // -1: the definition's
  std::int64_t counter = 0;
};

// One turn of the player: a set of `key`, or `key` and then `other` turned up and left.
struct Play {
  std::string key;
  std::string other;  // a mismatch when set
};
inline Play match(const std::string& key) {
  return {key, ""};
}
inline Play miss(const std::string& key, const std::string& other) {
  return {key, other};
}

enum class What {
  payout,            // the lay's card: its payout book under `key`
  bonus,             // the lay's card: its bonus book under `key`
  payout_total,      // the payout books of every lay's card under `key`, added up
  bonus_total,       // the bonus books of every lay's card under `key`, added up
  identified,        // the lay's card: 1 when identified
  ignited,           // the lay's card: its turns of ignition
  deck_count,        // cards of `key` in the run's deck
  multiplier,        // the multiplier of match number `lay`
  multiplier_fixed,  // 1 when match number `lay` has a fixed multiplier
  multiplier_from,   // the multiplier book of match number `lay` under `key`
  slot,              // the lay's card: the slot it lies on
  xp,                // the round's experience
  matches,           // matches made in the round
  collected,         // coins collected in play
  turns_remaining,
};

struct Check {
  What what;
  int lay = -1;
  std::string key;
  Money amount = 0;
};
inline Check payout(int lay, const std::string& source, Money amount) {
  return {What::payout, lay, source, amount};
}
inline Check bonus(int lay, const std::string& source, Money amount) {
  return {What::bonus, lay, source, amount};
}
inline Check payout_total(const std::string& source, Money amount) {
  return {What::payout_total, -1, source, amount};
}
inline Check bonus_total(const std::string& source, Money amount) {
  return {What::bonus_total, -1, source, amount};
}
inline Check identified(int lay, bool yes = true) {
  return {What::identified, lay, "", yes ? 1 : 0};
}
inline Check ignited(int lay, Money turns) {
  return {What::ignited, lay, "", turns};
}
inline Check deck_count(const std::string& key, Money count) {
  return {What::deck_count, -1, key, count};
}
inline Check multiplier(int match, Money amount) {
  return {What::multiplier, match, "", amount};
}
inline Check multiplier_fixed(int match) {
  return {What::multiplier_fixed, match, "", 1};
}
inline Check multiplier_from(int match, const std::string& source, Money amount) {
  return {What::multiplier_from, match, source, amount};
}
inline Check slot(int lay, Money board_i) {
  return {What::slot, lay, "", board_i};
}
inline Check xp(Money points) {
  return {What::xp, -1, "", points};
}
inline Check matches(Money count) {
  return {What::matches, -1, "", count};
}
inline Check collected(Money coins) {
  return {What::collected, -1, "", coins};
}
inline Check turns_remaining(Money turns) {
  return {What::turns_remaining, -1, "", turns};
}

struct Row {
  std::string name;
  std::vector<Lay> lays;
  std::vector<Play> plays;
  std::vector<Check> checks;
  int turns = 8;
  std::uint64_t seed = 7;  // of the board generator
};

inline void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

inline std::string row_name(const ::testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

// Plays rows; CardRowsTest takes them as parameters. Also the helpers of played rounds.
class CardRowsPlayer : public MatchHatTest {
 protected:
  // The round's goal hat costs nothing, so the round is won and the run goes on.
  void goal_free() {
    run().hat_goal = std::make_shared<JournalHat>("h_goal", &journal_, false);
    run().hat_cost = 0;
  }
  // Frames enough for the end check, the scoring, its count and the cleanup.
  void round_finish() { frames(400, 0.025); }

  // Lays the row's cards, starts the round and plays the row's turns.
  void play(const Row& row) {
    seed_ = row.seed;
    run().turns = row.turns;
    for (const Lay& lay : row.lays) {
      CardDataPtr card = deck_add_key(lay.key);
      ASSERT_TRUE(card);
      if (lay.payout >= 0) card->money_payout = lay.payout;
      card->counter = lay.counter;
      cards_.push_back(card);
    }
    start();
    for (std::size_t k = 0; k < row.lays.size(); ++k) {
      if (row.lays[k].slot >= 0) {
        board_place(cards_[k], row.lays[k].slot);
      } else if (cards_[k]->board_i >= 0) {
        // Kept off the board: back among the cards still to be dealt.
        room().board[static_cast<std::size_t>(cards_[k]->board_i)] = nullptr;
        cards_[k]->board_i = -1;
        room().deck.push_back(cards_[k]);
      }
    }
    for (const Play& turn : row.plays) {
      if (room().round_ended) break;
      if (turn.other.empty()) {
        match(turn.key);
      } else {
        press_key(turn.key);
        press_key(turn.other);
      }
      room().background_pressed();
      settle();
    }
  }

  void check(const Row& row) {
    for (const Check& c : row.checks) {
      SCOPED_TRACE(c.key + " of lay " + std::to_string(c.lay));
      const CardDataPtr card =
          c.lay >= 0 && c.lay < static_cast<int>(cards_.size()) ? cards_[c.lay] : nullptr;
      const auto record = [&]() -> const MatchData* {
        const auto& list = room().matches;
        return c.lay >= 0 && c.lay < static_cast<int>(list.size()) ? list[c.lay].get() : nullptr;
      };
      switch (c.what) {
        case What::payout:
          ASSERT_TRUE(card);
          EXPECT_EQ(card->sources.get(c.key), c.amount) << "payout";
          break;
        case What::bonus:
          ASSERT_TRUE(card);
          EXPECT_EQ(card->sources_bonus.get(c.key), c.amount) << "bonus";
          break;
        case What::payout_total:
        case What::bonus_total: {
          Money total = 0;
          for (const CardDataPtr& each : cards_) {
            const MoneyBook& book =
                c.what == What::payout_total ? each->sources : each->sources_bonus;
            total += book.get(c.key);
          }
          EXPECT_EQ(total, c.amount) << "total";
          break;
        }
        case What::identified:
          ASSERT_TRUE(card);
          EXPECT_EQ(card->identified ? 1 : 0, c.amount) << "identified";
          break;
        case What::ignited:
          ASSERT_TRUE(card);
          EXPECT_EQ(card->ignited_turns, c.amount) << "ignited";
          break;
        case What::deck_count:
          EXPECT_EQ(static_cast<Money>(
                        std::count_if(run().deck.begin(), run().deck.end(),
                                      [&](const CardDataPtr& d) { return d->key == c.key; })),
                    c.amount)
              << "deck count";
          break;
        case What::multiplier:
          ASSERT_TRUE(record());
          EXPECT_EQ(record()->multiplier, c.amount) << "multiplier";
          break;
        case What::multiplier_fixed:
          ASSERT_TRUE(record());
          EXPECT_EQ(record()->multiplier_fixed >= 0 ? 1 : 0, c.amount) << "fixed";
          break;
        case What::multiplier_from:
          ASSERT_TRUE(record());
          EXPECT_EQ(record()->sources_multiplier.get(c.key), c.amount) << "multiplier book";
          break;
        case What::slot:
          ASSERT_TRUE(card);
          EXPECT_EQ(card->board_i, c.amount) << "slot";
          break;
        case What::xp:
          EXPECT_EQ(room().xp, c.amount) << "experience";
          break;
        case What::matches:
          EXPECT_EQ(room().match_number, c.amount) << "matches";
          break;
        case What::collected:
          EXPECT_EQ(room().total_money, c.amount) << "collected";
          break;
        case What::turns_remaining:
          EXPECT_EQ(room().turns_remaining, c.amount) << "turns remaining";
          break;
      }
    }
  }

  CardList cards_;  // by lay
};

class CardRowsTest : public CardRowsPlayer, public ::testing::WithParamInterface<Row> {};

}  // namespace card_rows
