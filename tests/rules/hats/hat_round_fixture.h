// A round of the match room for the tests of the hats' effects: the row's cards (keys, types,
// rarity, payout, paint, position), its hats, and the count of each hat's triggers and
// collected coins from the hat journal.
//
//   round_setup({{"A", {"t_animal"}}, {"A", {"t_animal"}}}, {"h015"});
//   start();
//   match("A");
//   EXPECT_EQ(triggers("h015"), 1);
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "rules/content/paint_data.h"
#include "rules/match/match_fixture.h"

struct RoundCard {
  std::string key;
  std::vector<std::string> types = {};
  int slot = -1;  // -1: wherever the deal put it
  Money payout = 0;
  Rarity rarity = Rarity::COMMON;
  bool painted = false;
  bool identified = false;
  bool temporary = false;  // wears the temporary-card paint, as summoned cards do
};

// Two cards of one key make a set.
inline std::vector<RoundCard> set_of(const std::string& key, std::vector<std::string> types = {},
                                     int slot_a = -1, int slot_b = -1) {
  return {{key, types, slot_a}, {key, types, slot_b}};
}
inline std::vector<RoundCard> cards_join(std::vector<std::vector<RoundCard>> parts) {
  std::vector<RoundCard> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class HatRoundTest : public MatchHatTest {
 protected:
  // The cards join the deck and the hats the run, bottom first.
  void round_setup(const std::vector<RoundCard>& row_cards, const std::vector<std::string>& hats) {
    rows_ = row_cards;
    for (const RoundCard& row : row_cards) {
      CardDataPtr card = card_typed(row.key, row.types, row.payout);
      card->rarity = row.rarity;
      card->identified = row.identified;
      if (row.painted) card->paint = std::make_shared<JournalPaint>(&journal_);
      if (row.temporary) card->paint = PaintData::from_key("p901");
      cards_.push_back(card);
    }
    for (const std::string& key : hats) hats_.push_back(hat_def_add(key));
  }
  // The round starts and the cards of chosen slots move there.
  void round_start() {
    start();
    for (std::size_t i = 0; i < cards_.size(); ++i) {
      if (rows_[i].slot >= 0) board_place(cards_[i], rows_[i].slot);
    }
  }
  // "A" matches a set of A; "A/B" turns up an A and a B, a turn without a match; "A." turns up
  // one A, and the turn goes on; "|" waits until the round has ended (its end hooks have run,
  // the count has not begun); "||" until it is counted and cleaned up.
  void play(const std::vector<std::string>& moves) {
    for (const std::string& move : moves) {
      const auto slash = move.find('/');
      if (move == "|") {
        for (int i = 0; i < 2000 && !room().round_ended; ++i) frame();
        EXPECT_TRUE(room().round_ended);
      } else if (move == "||") {
        if (!run().hat_goal)
          run().hat_goal = std::make_shared<JournalHat>("h_goal", &journal_, false);
        for (int i = 0; i < 2000 && !room().round_ended; ++i) frame();
        frames(400, 0.025);
      } else if (!move.empty() && move.back() == '.') {
        press_key(move.substr(0, move.size() - 1));
      } else if (slash == std::string::npos) {
        match(move);
      } else {
        press_key(move.substr(0, slash));
        press_key(move.substr(slash + 1));
      }
    }
  }
  int triggers(const std::string& hat) const { return journal_count(hat + " triggered"); }
  std::vector<Money> collected(const std::string& hat) const {
    std::vector<Money> amounts;
    const std::string prefix = hat + " collected ";
    for (const std::string& line : hat_journal_) {
      if (line.rfind(prefix, 0) == 0) amounts.push_back(std::stoll(line.substr(prefix.size())));
    }
    return amounts;
  }
  // The hat's share of each made match's multiplier, match by match.
  std::vector<Money> multiplier_shares(const std::string& hat) {
    std::vector<Money> shares;
    for (int i = 0; i < room().match_number; ++i)
      shares.push_back(room().matches[static_cast<std::size_t>(i)]->sources_multiplier.get(hat));
    return shares;
  }
  // Cards on the board of the key.
  int board_count(const std::string& key) {
    int count = 0;
    for (const CardDataPtr& card : room().board) count += card && card->key == key;
    return count;
  }

  std::vector<RoundCard> rows_;
  CardList cards_;
  std::vector<std::shared_ptr<HatData>> hats_;

 private:
  int journal_count(const std::string& line) const {
    int count = 0;
    for (const std::string& entry : hat_journal_) count += entry == line;
    return count;
  }
};

// A row of a hat's effect: its hats (bottom first), its cards, the moves, each hat's triggers,
// and a check of what the effect left.
class HatEffectTest;
struct EffectRow {
  const char* name;
  std::vector<std::string> hats;
  std::vector<RoundCard> cards;
  std::vector<std::string> moves;
  std::vector<int> triggers;  // per hat of the row
  std::function<void(HatEffectTest&)> check;
  int turns = 0;  // the run's turns; 0: the fixture's
};

class HatEffectTest : public HatRoundTest, public ::testing::WithParamInterface<EffectRow> {
 public:
  void play_row(const EffectRow& row) {
    round_setup(row.cards, row.hats);
    if (row.turns > 0) run().turns = row.turns;
    round_start();
    play(row.moves);
    ASSERT_EQ(row.triggers.size(), row.hats.size());
    for (std::size_t k = 0; k < row.hats.size(); ++k)
      EXPECT_EQ(triggers(row.hats[k]), row.triggers[k]) << row.hats[k];
    row.check(*this);
  }
  // The keys of the made matches, one per match.
  std::vector<std::string> match_keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < room().match_number; ++i) {
      const CardList& cards = room().matches[static_cast<std::size_t>(i)]->card_data_list;
      keys.push_back(cards.empty() ? "" : cards.front()->key);
    }
    return keys;
  }
  // Every card of the made match wears the temporary-card paint.
  bool match_temporary(int i) {
    const CardList& cards = room().matches[static_cast<std::size_t>(i)]->card_data_list;
    for (const CardDataPtr& card : cards) {
      if (!card->paint || card->paint->key != "p901") return false;
    }
    return !cards.empty();
  }
  // The hat's share of the row's card (by its index among the row's cards).
  Money bonus_of(int card, const char* hat) const {
    return cards_[static_cast<std::size_t>(card)]->sources_bonus.get(hat);
  }
  Money payout_of(int card, const char* hat) const {
    return cards_[static_cast<std::size_t>(card)]->sources.get(hat);
  }
  // What the checks read.
  using HatRoundTest::board_count;
  using HatRoundTest::cards_;
  using HatRoundTest::collected;
  using HatRoundTest::hats_;
  using HatRoundTest::multiplier_shares;
  using HatRoundTest::room;
  using HatRoundTest::run;
};

// A failing row names itself.
inline void PrintTo(const EffectRow& row, std::ostream* os) {
  *os << row.name;
}

inline std::string effect_row_name(const ::testing::TestParamInfo<EffectRow>& info) {
  return info.param.name;
}
