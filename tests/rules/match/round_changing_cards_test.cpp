// The cards that change turns, experience or the multiplier, or collect coins, in played
// rounds: each row lays its cards, plays its turns and reads the round's counts.
//
// Experience of a turn's first match in turn t (from 0) of an 8-turn round: 5 per reveal,
// 100 for the match, 20 for each early turn left (8 - t) and the turn streak (50 per turn
// with a match so far).
#include <gtest/gtest.h>

#include <vector>

#include "card_rows_fixture.h"

namespace {

using namespace card_rows;

using RoundChangingCardsTest = CardRowsTest;

TEST_P(RoundChangingCardsTest, ChangesTheRoundByTheRowsAmounts) {
  play(GetParam());
  check(GetParam());
}

const std::vector<Row> rows = {
    // Turns.
    {"hourglass_adds_three_turns",
     {{"c023", 0}, {"c023", 3}, {"c001", 5}},
     {match("c023")},
     {turns_remaining(10)}},
    {"coffee_in_the_last_turn_adds_a_turn_per_card",
     {{"c026", 0}, {"c026", 3}, {"c001", 5}},
     {match("c026")},
     {turns_remaining(2)},
     1},
    {"coffee_before_the_last_turn_adds_nothing",
     {{"c026", 0}, {"c026", 3}, {"c001", 5}},
     {match("c026")},
     {turns_remaining(1)},
     2},
    // Experience.
    {"a_plain_first_match", {{"c001", 0}, {"c001", 3}, {"c002", 5}}, {match("c001")}, {xp(320)}},
    {"puzzle_pieces_give_250_per_card",
     {{"c015", 0}, {"c015", 3}, {"c002", 5}},
     {match("c015")},
     {xp(820)}},
    {"milk_gives_100_per_card",
     {{"c045", 0}, {"c045", 3}, {"c002", 5}},
     {match("c045")},
     {xp(520)}},
    {"a_bicycle_left_unmatched_gives_100",
     {{"c033", 0}, {"c033", 3}, {"c002", 5}},
     {miss("c033", "c002")},
     {xp(110)}},
    {"graduation_cap_gives_250_per_card",
     {{"c110", 0}, {"c110", 3}, {"c002", 5}},
     {match("c110")},
     {xp(820)}},
    {"graduation_cap_after_a_cloud_gives_500_per_card",
     {{"c070", 1}, {"c070", 2}, {"c110", 0}, {"c110", 3}, {"c002", 5}},
     {match("c070"), match("c110")},
     {xp(320 + 350 + 1000)}},
    // The multiplier of its own match.
    {"hibiscus_adds_two_per_card",
     {{"c082", 0}, {"c082", 3}},
     {match("c082")},
     {multiplier_from(0, "c082", 4)}},
    {"peaches_add_their_match_number_per_card",
     {{"c001", 0},
      {"c001", 1},
      {"c002", 2},
      {"c002", 3},
      {"c067", 4},
      {"c067", 5},
      {"c142", 6},
      {"c142", 7}},
     {match("c001"), match("c002"), match("c067"), match("c142")},
     {multiplier_from(3, "c142", 6)}},
    {"peaches_in_the_first_match_add_nothing",
     {{"c142", 6}, {"c142", 7}},
     {match("c142")},
     {multiplier_from(0, "c142", 0)}},
    {"tractor_after_fruit_adds_one",
     {{"c001", 0}, {"c001", 1}, {"c100", 6}, {"c100", 7}},
     {match("c001"), match("c100")},
     {multiplier_from(1, "c100", 1)}},
    {"tractor_in_the_first_match_adds_nothing",
     {{"c100", 6}, {"c100", 7}},
     {match("c100")},
     {multiplier_from(0, "c100", 0)}},
    {"a_hero_after_the_tractor_gets_one",
     {{"c100", 6}, {"c100", 7}, {"c083", 0}, {"c083", 1}},
     {match("c100"), match("c083")},
     {multiplier_from(1, "c100", 1)}},
    {"credit_cards_fix_their_match_at_one",
     {{"c029", 0}, {"c029", 3}},
     {match("c029")},
     {multiplier_fixed(0), multiplier(0, 1)}},
    {"emeralds_fix_their_match_and_each_pays_more_than_the_last",
     {{"c093", 0}, {"c093", 1}, {"c093", 2}, {"c093", 3}},
     {match("c093"), match("c093")},
     {multiplier(0, 1), multiplier(1, 1), bonus(0, "c093", 0), bonus(2, "c093", 1),
      bonus(3, "c093", 1)}},
    // Coins collected at once.
    {"a_purse_turned_up_collects_its_payout",
     {{"c024", 0, 7}, {"c024", 3}, {"c002", 5}},
     {miss("c024", "c002")},
     {collected(7)}},
    {"a_pickaxe_turned_up_collects_two",
     {{"c040", 0}, {"c040", 3}, {"c002", 5}},
     {miss("c040", "c002")},
     {collected(2)}},
    {"a_bus_turned_up_collects_a_coin_per_board_card",
     {{"c066", 0}, {"c066", 3}, {"c002", 5}, {"c001", 6}},
     {miss("c066", "c002")},
     {collected(4)}},
    {"towers_collect_five_per_earlier_match",
     {{"c001", 0}, {"c001", 1}, {"c002", 2}, {"c002", 3}, {"c135", 6}, {"c135", 7}, {"c067", 15}},
     {match("c001"), match("c002"), match("c135")},
     {collected(20)}},
    {"towers_in_the_first_match_collect_nothing",
     {{"c135", 6}, {"c135", 7}, {"c067", 15}},
     {match("c135")},
     {collected(0)}},
    // Brief reveals.
};

INSTANTIATE_TEST_SUITE_P(Rows, RoundChangingCardsTest, ::testing::ValuesIn(rows), row_name);

TEST_F(MatchHatTest, CoinsCollectedByACardRunEveryDeckCardsCollectHook) {
  deck_add_key("c135");
  deck_add_key("c135");
  deck_add_key("c001");
  deck_add_key("c001");
  const CardDataPtr envelope = deck_add_key("c105");  // a coin of bonus per collection
  start();
  match("c001");
  match("c135");
  EXPECT_EQ(envelope->sources_bonus.get("c105"), 2);
  EXPECT_EQ(room().total_money, 10);
}

// Each hidden animal turns up and back on its own, before the next one turns up, so two of
// them never meet: a brief reveal matches only with a card the player left face up.
TEST_F(MatchHatTest, CarrotsCallEveryHiddenAnimalOutForAMoment) {
  deck_add_key("c043");
  deck_add_key("c043");
  const CardDataPtr first = deck_add_key("c042");
  const CardDataPtr second = deck_add_key("c042");
  const CardDataPtr dog = deck_add_key("c046");
  deck_add_key("c001");
  start();
  match("c043");
  for (const CardDataPtr& animal : {first, second, dog}) EXPECT_FALSE(animal->revealed);
  EXPECT_EQ(room().stat_card_reveals["c042"], 2);
  EXPECT_EQ(room().stat_card_reveals["c046"], 1);
  EXPECT_EQ(room().stat_card_reveals["c001"], 0);
  EXPECT_TRUE(dog->identified);  // its own reveal hook ran
  EXPECT_EQ(room().match_number, 1);
}

}  // namespace
