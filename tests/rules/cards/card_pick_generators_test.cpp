// Which of the room's two generators a card's random pick on the board draws from: the
// helicopter and the steam train draw from the room's own generator, every other card that
// picks a board card from the board's, so that a board replays alike whatever they drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/match/card_rows_fixture.h"

namespace {

enum class Hook { reveal, mismatch, match };

struct PickRow {
  const char* key;
  Hook hook;
  const char* candidate;  // three of them lie hidden on the board, with three other cards
  bool room_generator;    // else the board's
};

class CardPickGeneratorsTest : public card_rows::CardRowsPlayer,
                               public ::testing::WithParamInterface<PickRow> {};

TEST_P(CardPickGeneratorsTest, PicksOneCardWithItsOwnGenerator) {
  const PickRow& row = GetParam();
  const CardDataPtr picker = deck_add_key(row.key);
  CardList candidates;
  for (int k = 0; k < 3; ++k) candidates.push_back(deck_add_key(row.candidate));
  for (int k = 0; k < 3; ++k) deck_add_key("c002");
  start();
  const auto room_state = room().rng.get_state();
  const auto board_state = room().rng_board.get_state();
  picker->revealed = true;
  switch (row.hook) {
    case Hook::reveal:
      picker->on_reveal(room());
      break;
    case Hook::mismatch:
      picker->on_mismatch(room());
      break;
    case Hook::match:
      picker->on_match(match_record({picker}), room());
      break;
  }
  EXPECT_EQ(room().rng.get_state() != room_state, row.room_generator);
  EXPECT_EQ(room().rng_board.get_state() != board_state, !row.room_generator);
  const auto identified = std::count_if(room().board.begin(), room().board.end(),
                                        [](const CardDataPtr& c) { return c && c->identified; });
  EXPECT_EQ(identified, row.key == std::string("c131") ? 2 : 1);  // the circus tents: a set
  if (row.room_generator) {
    EXPECT_TRUE(std::any_of(candidates.begin(), candidates.end(),
                            [](const CardDataPtr& c) { return c->identified; }));
  }
}

const PickRow rows[] = {
    {"c017", Hook::match, "c001", false},  {"c080", Hook::mismatch, "c080", false},
    {"c087", Hook::reveal, "c001", false}, {"c109", Hook::reveal, "c001", false},
    {"c115", Hook::match, "c015", false},  {"c131", Hook::match, "c042", false},
    {"c098", Hook::reveal, "c075", true},  {"c099", Hook::reveal, "c076", true},
};

INSTANTIATE_TEST_SUITE_P(Rows, CardPickGeneratorsTest, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<PickRow>& info) {
                           return std::string(info.param.key);
                         });

}  // namespace
