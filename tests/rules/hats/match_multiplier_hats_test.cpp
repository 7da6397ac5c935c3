// The match hats for multiplier, experience, summoned cards and ignition, played in the headless
// match room: the multiplier rows check the hat's share of each match's multiplier and its
// triggers; the other rows check what the hat left on the board, in the deck and in the
// round's matches.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_round_fixture.h"
#include "rules/hats/temporary_cards.h"
#include "rules/run/player_run.h"

namespace {

// Plays hats in the headless match room through two tables and some single tests. A MultiplierRow
// sets up cards and one hat, plays its moves and compares the hat's share of each match's
// multiplier and its trigger count. An EffectRow goes through the fixture's play_row and ends in a
// lambda that inspects the board, the deck or the matches. The single tests cover cases that need
// control between the steps; some call the hat's on_match directly with a prepared record. Cards
// are addressed through cards_ in the order of the setup, whatever their place on the board.
struct MultiplierRow {
  const char* name;
  const char* hat;
  std::vector<RoundCard> cards;
  // Moves run in order, and a turn without a match adds no entry to the shares: "A/B", "A", "B"
  // has three moves but expects two shares.
  std::vector<std::string> moves;  // "A" matches a set of A, "A/B" is a turn without a match
  // Needs one value per match, with 0 where the hat gave nothing. h052 gives an uncommon set 2 x 1
  // = 2, a rare set 2 x 2 = 4 and a common set 0.
  std::vector<Money> shares;       // the hat's share of each match's multiplier, in order
  // Counts how often the hat showed, not how many matches it raised: h079 raises two matches by 1
  // each with a single trigger.
  int triggers;
  std::int64_t counter = 0;  // the hat's counter as the round starts (a run-long one)
  // Counted from the round's first match: with 1, h079 can still raise the second of its two
  // matches; with 2 neither takes anything.
  int fixed = 0;             // the round's first matches whose multiplier is fixed ahead
};

// googletest finds this by the row's namespace and uses it in failure messages; without it the row
// would be printed as raw bytes.
void PrintTo(const MultiplierRow& row, std::ostream* os) {
  *os << row.name;
}

// Adds the row parameter to the round fixture, which the single tests further down use without
// one.
class MultiplierHatsTest : public HatRoundTest,
                           public ::testing::WithParamInterface<MultiplierRow> {};

// The row's hat is the sole hat in the room, so hats_.front() is the one under test.
TEST_P(MultiplierHatsTest, TheHatRaisesItsMatches) {
  const MultiplierRow& row = GetParam();
  round_setup(row.cards, {row.hat});
  // Has to be in place before the round starts, as a saved value would be. With 3, the first match
  // under h037 gets 3; with -3 it gets 0.
  hats_.front()->counter = row.counter;
  round_start();
  // The call takes the last index and not a count, so 2 fixed matches ask for index 1. The guard
  // keeps a row without fixed matches from asking for index -1.
  if (row.fixed > 0) {
    room().matches_ensure_up_to(row.fixed - 1);
    for (int i = 0; i < row.fixed; ++i)
      room().matches[static_cast<std::size_t>(i)]->multiplier_fixed_set(1, "test");
  }
  // Fixing comes before the first move, so the hat already meets a fixed multiplier when the match
  // is made.
  play(row.moves);
  // Compares the whole list, so a match too many or too few fails as well as a wrong share.
  EXPECT_EQ(multiplier_shares(row.hat), row.shares);
  EXPECT_EQ(triggers(row.hat), row.triggers);
}

// The cards carry no types, so nothing but the rarity can make a hat act on them.
std::vector<RoundCard> rare_set(const std::string& key, Rarity rarity) {
  return {{key, {}, -1, 0, rarity}, {key, {}, -1, 0, rarity}};
}

// clang-format off
const MultiplierRow kMultiplierRows[] = {
    {"h015_animal_matches_count_up_from_0", "h015",
     cards_join({set_of("A", {"t_animal"}), set_of("B"), set_of("C", {"t_animal"})}), {"A", "B", "C"},
     {0, 0, 1}, 2},
    {"h026_the_first_match_gets_5", "h026", cards_join({set_of("A"), set_of("B")}), {"A", "B"}, {5, 0}, 1},
    {"h026_not_after_a_turn_without_a_match", "h026", cards_join({set_of("A"), set_of("B")}),
     {"A/B", "A", "B"}, {0, 0}, 0},
    {"h029_counts_each_harvest_card", "h029",
     cards_join({set_of("F", {"t_fruit"}), set_of("B"), set_of("P", {"t_produce", "t_food"})}),
     {"F", "B", "P"}, {2, 0, 2}, 2},
    {"h037_the_first_match_gets_the_removals", "h037", cards_join({set_of("A"), set_of("B")}), {"A", "B"},
     {3, 0}, 1, 3},
    {"h037_without_removals_still_shows", "h037", cards_join({set_of("A")}), {"A"}, {0}, 1, 0},
    {"h037_a_negative_saved_counter_counts_0", "h037", cards_join({set_of("A")}), {"A"}, {0}, 1, -3},
    {"h052_uncommon_1_rare_2_per_card", "h052",
     cards_join({rare_set("U", Rarity::UNCOMMON), rare_set("R", Rarity::RARE), set_of("C")}),
     {"U", "R", "C"}, {2, 4, 0}, 2},
    {"h079_two_explosive_matches_in_a_row", "h079",
     cards_join({set_of("X", {"t_explosive"}), set_of("Y", {"t_explosive"}), set_of("B")}),
     {"X", "Y", "B"}, {1, 1, 0}, 1},
    {"h087_counts_each_gadget_card", "h087",
     cards_join({set_of("T", {"t_tool"}), set_of("B"), set_of("S", {"t_shiny"})}), {"T", "B", "S"},
     {2, 0, 2}, 2},
    {"h093_food_after_transport", "h093",
     cards_join({set_of("T", {"t_transport"}), set_of("F", {"t_food"})}), {"T", "F"}, {1, 1}, 1},
    {"h093_not_the_other_way_round", "h093",
     cards_join({set_of("F", {"t_food"}), set_of("T", {"t_transport"})}), {"F", "T"}, {0, 0}, 0},
    {"h104_fruit_after_animal", "h104",
     cards_join({set_of("A", {"t_animal"}), set_of("F", {"t_fruit"})}), {"A", "F"}, {1, 1}, 1},
    {"h104_animal_after_fruit", "h104",
     cards_join({set_of("F", {"t_fruit"}), set_of("A", {"t_animal"})}), {"F", "A"}, {1, 1}, 1},
    {"h104_needs_both_kinds", "h104", cards_join({set_of("A", {"t_animal"}), set_of("B")}), {"A", "B"},
     {0, 0}, 0},
    // A fixed multiplier takes nothing, so a hat whose every target is fixed has not acted.
    {"h026_a_fixed_first_match", "h026", cards_join({set_of("A"), set_of("B")}), {"A", "B"}, {0, 0}, 0, 0, 1},
    {"h029_a_fixed_match", "h029", cards_join({set_of("F", {"t_fruit"}), set_of("P", {"t_produce"})}),
     {"F", "P"}, {0, 2}, 1, 0, 1},
    {"h052_a_fixed_match", "h052", cards_join({rare_set("R", Rarity::RARE)}), {"R"}, {0}, 0, 0, 1},
    {"h087_a_fixed_match", "h087", cards_join({set_of("T", {"t_tool"})}), {"T"}, {0}, 0, 0, 1},
    {"h079_both_fixed", "h079", cards_join({set_of("X", {"t_explosive"}), set_of("Y", {"t_explosive"})}),
     {"X", "Y"}, {0, 0}, 0, 0, 2},
    {"h079_one_of_the_two_free", "h079", cards_join({set_of("X", {"t_explosive"}), set_of("Y", {"t_explosive"})}),
     {"X", "Y"}, {0, 1}, 1, 0, 1},
    {"h093_both_fixed", "h093", cards_join({set_of("T", {"t_transport"}), set_of("F", {"t_food"})}),
     {"T", "F"}, {0, 0}, 0, 0, 2},
    {"h104_both_fixed", "h104", cards_join({set_of("A", {"t_animal"}), set_of("F", {"t_fruit"})}),
     {"A", "F"}, {0, 0}, 0, 0, 2},
    // The always-rows show even on a fixed match.
    {"h015_a_fixed_match_still_shows", "h015", cards_join({set_of("A", {"t_animal"})}), {"A"}, {0}, 1, 0, 1},
    {"h037_a_fixed_match_still_shows", "h037", cards_join({set_of("A")}), {"A"}, {0}, 1, 2, 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, MultiplierHatsTest, ::testing::ValuesIn(kMultiplierRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A suite name of its own for kBoardRows; setup, moves and trigger counts come from HatEffectTest.
class BoardHatsTest : public HatEffectTest {};

// Each row lists one trigger count per hat, in the order of its hats: {"h103", "h018"} with {1, 1}
// expects one from both.
TEST_P(BoardHatsTest, TheHatLeavesItsMark) {
  play_row(GetParam());
}

// clang-format off
const EffectRow kBoardRows[] = {
    {"h018_milk_brings_a_set_of_corn", {"h018"}, cards_join({set_of("c045")}), {"c045"}, {1},
     [](HatEffectTest& t) {
       // The full list of keys also proves that the summoned match brought no third one.
       EXPECT_EQ(t.match_keys(), (std::vector<std::string>{"c045", "c054"}));
       EXPECT_TRUE(t.match_temporary(1));
     }},
    {"h103_then_h018_chain_and_stop", {"h103", "h018"}, cards_join({set_of("F", {"t_fruit"})}), {"F"},
     {1, 1},
     [](HatEffectTest& t) {
       // The fruit match brings c045 through h103, that match wakes h018, which brings c054, and
       // there the chain ends.
       EXPECT_EQ(t.match_keys(), (std::vector<std::string>{"F", "c045", "c054"}));
     }},
    {"h083_trinkets_bring_rabbits", {"h083"}, cards_join({set_of("T", {"t_trinket"})}), {"T"}, {1},
     [](HatEffectTest& t) {
       EXPECT_EQ(t.match_keys(), (std::vector<std::string>{"T", "c042"}));
       EXPECT_TRUE(t.match_temporary(1));
     }},
    {"h099_produce_brings_cookies", {"h099"}, cards_join({set_of("P", {"t_produce"})}), {"P"}, {1},
     [](HatEffectTest& t) {
       EXPECT_EQ(t.match_keys(), (std::vector<std::string>{"P", "c061"}));
     }},
    {"h078_heroes_bring_a_monster_set", {"h078"}, cards_join({set_of("H", {"t_hero"})}), {"H"}, {1},
     [](HatEffectTest& t) {
       // Stops here if no second match came, since matches[1] is read below.
       ASSERT_EQ(t.room().match_number, 2);
       EXPECT_TRUE(t.match_temporary(1));
       const CardList& monsters = t.room().matches[1]->card_data_list;
       ASSERT_EQ(monsters.size(), 2u);
       // The row leaves open which monster comes, so it compares the two keys with each other
       // instead of naming one.
       EXPECT_EQ(monsters[0]->key, monsters[1]->key);
       EXPECT_TRUE(card_has_type(*monsters[0], "t_monster"));
       EXPECT_FALSE(card_has_type(*monsters[0], "t_hero"));
     }},
    {"h078_h071_skip_summoned_cards", {"h078", "h071"},
     {{"H", {"t_hero", "t_sky"}, -1, 0, Rarity::COMMON, false, false, true},
      {"H", {"t_hero", "t_sky"}, -1, 0, Rarity::COMMON, false, false, true}, {"B"}, {"B"}},
     {"H"}, {0, 0},
     [](HatEffectTest& t) {
       // Both H cards have the types the two hats look for, yet the row's last card flag keeps
       // them from acting: no second match and no c034.
       EXPECT_EQ(t.room().match_number, 1);
       EXPECT_EQ(t.board_count("c034"), 0);
     }},
    {"h071_sky_deals_fireworks", {"h071"}, cards_join({set_of("S", {"t_sky"}), set_of("B")}), {"S"}, {1},
     [](HatEffectTest& t) {
       EXPECT_EQ(t.board_count("c034"), 2);
       for (const CardDataPtr& card : t.room().board) {
         // Emptied positions hold no card, so the pointer is tested first.
         if (card && card->key == "c034") {
           EXPECT_FALSE(card->revealed);
           EXPECT_TRUE(card_is_temporary(*card));
         }
       }
     }},
    {"h043_clothing_gives_a_turn_and_cans", {"h043"}, cards_join({set_of("L", {"t_clothing"}), set_of("B")}),
     {"L"}, {1},
     [](HatEffectTest& t) {
       EXPECT_EQ(t.board_count("c902"), 2);
       // The match itself has used a turn, so remaining and used are added up; the sum is one
       // above the run's own turns whatever has been played.
       EXPECT_EQ(t.room().turns_remaining + t.room().turns_used, t.run().turns + 1);
     }},
    {"h043_nothing_on_an_empty_board", {"h043"}, cards_join({set_of("L", {"t_clothing"})}), {"L"}, {0},
     [](HatEffectTest& t) {
       // Matching the lone set clears the board. The deck is searched because cans dealt at any
       // point would have joined it.
       for (const CardDataPtr& card : t.run().deck) EXPECT_NE(card->key, "c902");
     }},
    {"h024_explosives_light_the_boards", {"h024"},
     cards_join({set_of("X", {"t_explosive"}), set_of("E", {"t_explosive"}), set_of("B")}), {"X"}, {1},
     [](HatEffectTest& t) {
       auto& c = t.cards_;
       // Cards 2 and 3 are the explosive set left on the board, 4 belongs to the plain one.
       EXPECT_EQ(c[2]->ignited_turns, 1);
       EXPECT_EQ(c[3]->ignited_turns, 1);
       EXPECT_EQ(c[4]->ignited_turns, 0);
     }},
    {"h065_lights_a_monster_set", {"h065"},
     cards_join({set_of("X", {"t_explosive"}), set_of("M", {"t_monster"})}), {"X"}, {1},
     [](HatEffectTest& t) {
       auto& c = t.cards_;
       EXPECT_EQ(c[2]->ignited_turns, 1);
       EXPECT_EQ(c[3]->ignited_turns, 1);
     }},
    {"h065_without_monsters", {"h065"}, cards_join({set_of("X", {"t_explosive"}), set_of("B")}), {"X"},
     {0}, [](HatEffectTest&) {}},
    {"h080_identifies_one_furniture_per_tool", {"h080"},
     cards_join({set_of("T", {"t_tool"}), {{"U", {"t_furniture"}}, {"V", {"t_furniture"}},
                                           {"W", {"t_furniture"}}}}),
     {"T"}, {1},
     [](HatEffectTest& t) {
       auto& c = t.cards_;
       // Two tool cards identify two of the three pieces. Which two is left open, so the flags are
       // added up as 0 or 1.
       EXPECT_EQ(c[2]->identified + c[3]->identified + c[4]->identified, 2);
     }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, BoardHatsTest, ::testing::ValuesIn(kBoardRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The lone N is a monster without a partner: it is unlit, but it makes no set, so the hat has to
// fall back on the lit M cards.
TEST_F(HatRoundTest, H065RelightsALitSetWhenNoUnlitSetIsLeft) {
  round_setup(
      cards_join(
          {set_of("X", {"t_explosive"}), set_of("M", {"t_monster"}), {{"N", {"t_monster"}}}}),
      {"h065"});
  round_start();
  cards_[2]->ignite(2);
  cards_[3]->ignite(2);
  match("X");
  // The new turn is added to the 2 already there: 2 + 1 = 3.
  EXPECT_EQ(cards_[2]->ignited_turns, 3);
  EXPECT_EQ(cards_[3]->ignited_turns, 3);
  EXPECT_FALSE(cards_[4]->ignited());
  EXPECT_EQ(triggers("h065"), 1);
}

// The turn comes at once; the cans only if the board still has room when their step runs.
TEST_F(HatRoundTest, H043KeepsTheTurnWhenTheCansFindNoRoom) {
  std::vector<RoundCard> cards = set_of("L", {"t_clothing"});
  // The remainder gives each of B0 to B6 twice, as k = 0 and k = 7 are both B0. With the two L
  // cards that makes 16, a full board, so the match frees exactly two positions.
  for (int k = 0; k < 14; ++k) cards.push_back({"B" + std::to_string(k % 7)});
  round_setup(cards, {"h043"});
  round_start();
  const int turns = room().turns_remaining;
  MatchData& record = match_record({cards_[0], cards_[1]});
  // The cards still know the positions they had, which tells the test where the gaps are.
  const int empty_a = cards_[0]->board_i;
  const int empty_b = cards_[1]->board_i;
  // The hat reports that it acted although the cans are still to come, and the turn is counted
  // before settle() runs anything.
  EXPECT_TRUE(hats_.front()->on_match(record, room()));
  EXPECT_EQ(room().turns_remaining, turns + 1);
  // Something else takes one of the two freed positions before the cans' step runs.
  board_put("c001", empty_a);
  settle();
  // One free position isn't enough for the two cans, so neither joins the deck, and the position
  // left over stays empty.
  for (const CardDataPtr& card : run().deck) EXPECT_NE(card->key, "c902");
  EXPECT_FALSE(room().board[static_cast<std::size_t>(empty_b)]);
}

TEST_F(HatRoundTest, H051PaintedCardsGive100ExperienceEach) {
  round_setup(
      cards_join({{{"P", {}, -1, 0, Rarity::COMMON, true}, {"P", {}, -1, 0, Rarity::COMMON, true}},
                  set_of("B")}),
      {"h051"});
  round_start();
  HatData& hat = *hats_.front();
  const Money before = room().xp;
  // Calling on_match directly leaves out the experience the room would give for a match, so the
  // difference is the hat's alone: 2 x 100 = 200.
  EXPECT_TRUE(hat.on_match(match_record({cards_[0], cards_[1]}), room()));
  EXPECT_EQ(room().xp - before, 200);
  // A set without paint gives nothing and reports false, so the total is still 200.
  EXPECT_FALSE(hat.on_match(match_record({cards_[2], cards_[3]}), room()));
  EXPECT_EQ(room().xp - before, 200);
}

TEST_F(HatRoundTest, H047ReplaysThePreviousMatchsCardHooksOnly) {
  deck_set("AABB", true);
  hat_def_add("h047");
  hat_add("h_journal");
  start();
  match("A");
  EXPECT_EQ(triggers("h047"), 0);  // nothing before the round's second match
  // Drops the lines of A's own match, so whatever A line is found below must come from the replay.
  journal_.clear();
  match("B");
  auto count = [&](const std::string& line) {
    return std::count(journal_.begin(), journal_.end(), line);
  };
  // Each A card's match hooks and its paint's ran once more, the hats' not.
  EXPECT_EQ(count("A on_match"), 2);
  EXPECT_EQ(count("A:paint match"), 2);
  EXPECT_EQ(count("A on_post_match"), 2);
  EXPECT_EQ(count("A:paint post_match"), 2);
  EXPECT_EQ(count("h_journal on_match 0"), 0);
  EXPECT_EQ(count("h_journal on_post_match 0"), 0);
  EXPECT_EQ(triggers("h047"), 1);
  // The replay runs with the hat's own post-match hook, after B's card hooks.
  const auto b_post = std::find(journal_.begin(), journal_.end(), "B on_post_match");
  const auto a_replay = std::find(journal_.begin(), journal_.end(), "A on_match");
  // find gives the first line of its kind, so the replay starts after the first B post-match hook.
  // The count of 2 above rules out that a_replay is merely the end of the journal.
  EXPECT_LT(b_post, a_replay);
}

}  // namespace
