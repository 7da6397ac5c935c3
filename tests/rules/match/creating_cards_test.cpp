// The cards that create cards, and the heroes and monsters, in played rounds: each row lays
// its cards, plays its turns and counts what joined the deck and the matches that followed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "card_rows_fixture.h"
#include "rules/profile/player_profile.h"

namespace {

using namespace card_rows;

using CreatingCardsTest = CardRowsTest;

// Runs once for each row. play() has to come first, because it fills cards_ in the order of the
// lays and check() looks its cards up there by index. A failed ASSERT inside play() leaves only
// play(), so check() still runs; a lay that was never dealt then gives it a null card, which fails
// an ASSERT there and is not dereferenced.
TEST_P(CreatingCardsTest, BringsTheRowsCards) {
  play(GetParam());
  check(GetParam());
}

// The third field of a lay is its payout and the fourth its counter, so {"c044", 0, -1, 3} keeps
// the definition's payout and starts the count at 3. deck_count looks at the whole run deck, laid
// cards included: two rabbits that breed two pairs make 6, and the played match plus two created
// ones make 3. The sunflower row counts slots: sixteen, less the four cards still lying there,
// leave 12. In a multiplier check the first number is a match, not a lay.
const std::vector<Row> rows = {
    // Onto the board.
    {"fruit_flies_land_on_the_board",
     {{"c003", 0}, {"c003", 3}, {"c001", 5}, {"c001", 6}},
     {match("c003")},
     {deck_count("c903", 2), matches(1)}},
    {"bees_pollinate_a_pair_of_sunflowers",
     {{"c021", 0}, {"c021", 3}, {"c001", 5}},
     {match("c021")},
     {deck_count("c020", 2)}},
    {"sunflowers_sow_every_empty_slot",
     {{"c020", 0}, {"c020", 1}, {"c001", 5}, {"c001", 6}, {"c002", 9}, {"c002", 10}},
     {match("c020")},
     {deck_count("c019", 12)}},
    {"milk_comes_for_certain_on_the_fourth_try",
     {{"c044", 0, -1, 3}, {"c044", 3}, {"c001", 5}, {"c002", 6}},
     {miss("c044", "c001")},
     {deck_count("c045", 2)}},
    {"emeralds_and_diamonds_at_one_mismatch",
     {{"c041", 0, -1, 7}, {"c041", 3}, {"c001", 5}, {"c002", 6}},
     {miss("c041", "c001")},
     {deck_count("c093", 2), deck_count("c012", 2)}},
    // Straight into a match.
    {"rabbits_side_by_side_breed_two_pairs",
     {{"c042", 0}, {"c042", 1}, {"c001", 5}},
     {match("c042")},
     {deck_count("c042", 6), matches(3)}},
    {"rabbits_apart_breed_nothing",
     {{"c042", 0}, {"c042", 15}, {"c001", 5}},
     {match("c042")},
     {deck_count("c042", 2), matches(1)}},
    {"a_chicken_left_unmatched_lays_eggs",
     {{"c052", 0}, {"c052", 3}, {"c001", 5}},
     {miss("c052", "c001")},
     {deck_count("c053", 2), matches(1)}},
    {"clover_before_rain_brings_flowers",
     {{"c081", 0}, {"c081", 3}, {"c072", 5}, {"c072", 6}},
     {match("c081"), match("c072")},
     {deck_count("c082", 2), matches(3)}},
    {"clover_with_a_match_between_brings_nothing",
     {{"c081", 0}, {"c081", 3}, {"c001", 1}, {"c001", 2}, {"c072", 5}, {"c072", 6}},
     {match("c081"), match("c001"), match("c072")},
     {deck_count("c082", 0), matches(3)}},
    {"volcanoes_turn_pairs_of_monsters_into_emeralds",
     {{"c094", 0}, {"c094", 3}, {"c088", 5}, {"c088", 6}, {"c088", 9}, {"c088", 10}, {"c089", 12}},
     {match("c094")},
     {deck_count("c093", 8), matches(5)}},
    {"volcanoes_with_one_monster_make_nothing",
     {{"c094", 0}, {"c094", 3}, {"c088", 5}},
     {match("c094")},
     {deck_count("c093", 0), matches(1)}},
    {"shopping_bags_fill_a_match_with_fruit",
     {{"c119", 0}, {"c119", 3}},
     {match("c119")},
     {matches(2)}},
    {"corner_shop_fills_a_match_with_food",
     {{"c132", 0}, {"c132", 3}},
     {match("c132")},
     {matches(2)}},
    {"axe_finds_an_emerald_set_per_produce_match",
     {{"c019", 0}, {"c019", 1}, {"c149", 2}, {"c149", 3}, {"c136", 5}, {"c136", 6}},
     {match("c019"), match("c149"), match("c136")},
     {deck_count("c093", 8), matches(7)}},
    {"axe_in_the_first_match_finds_nothing",
     {{"c136", 5}, {"c136", 6}},
     {match("c136")},
     {deck_count("c093", 0), matches(1)}},
    {"space_invaders_leave_emeralds",
     {{"c144", 0}, {"c144", 3}},
     {match("c144")},
     {deck_count("c093", 2), matches(2)}},
    {"wheat_grows_one_set", {{"c147", 0}, {"c147", 3}}, {match("c147")}, {matches(2)}},
    // Heroes and monsters.
    {"a_hero_before_a_monster_earns_gifts",
     {{"c083", 0}, {"c083", 3}, {"c088", 5}, {"c088", 6}},
     {match("c083"), match("c088")},
     {deck_count("c084", 2), deck_count("c086", 0), matches(3)}},
    {"hero_before_fruit_earns_nothing_later",
     {{"c083", 0}, {"c083", 3}, {"c001", 1}, {"c001", 2}, {"c088", 5}, {"c088", 6}},
     {match("c083"), match("c001"), match("c088")},
     {deck_count("c084", 0), matches(3)}},
    {"monster_before_a_hero_leaves_a_tombstone",
     {{"c085", 0}, {"c085", 3}, {"c083", 5}, {"c083", 6}},
     {match("c085"), match("c083")},
     {deck_count("c086", 2), deck_count("c084", 0), matches(3)}},
    {"vampires_before_vampires_earn_both",
     {{"c122", 0}, {"c122", 1}, {"c122", 2}, {"c122", 3}},
     {match("c122"), match("c122")},
     {deck_count("c084", 2), deck_count("c086", 2), matches(4)}},
    {"mage_turned_up_identifies_a_hidden_card",
     {{"c087", 0}, {"c087", -1}, {"c002", 5}},
     {miss("c087", "c002")},
     {identified(2), identified(1, false)}},
    {"superheroes_gain_eleven_on_a_gift_match",
     {{"c090", 0}, {"c090", 3}, {"c084", 5}, {"c084", 6}},
     {match("c090"), match("c084")},
     {bonus(0, "c090", 11), bonus(1, "c090", 11), deck_count("c084", 2)}},
    {"superhero_gains_one_on_a_monster_match",
     {{"c090", -1}, {"c088", 5}, {"c088", 6}},
     {match("c088")},
     {bonus(0, "c090", 1)}},
    {"rider_gains_on_transport_matches",
     {{"c096", -1}, {"c033", 5}, {"c033", 6}},
     {match("c033")},
     {bonus(0, "c096", 2)}},
    {"bow_and_arrow_raises_its_matchs_multiplier",
     {{"c121", 0}, {"c121", 3}},
     {match("c121")},
     {multiplier_from(0, "c121", 2)}},
    {"ogre_gains_on_animal_matches",
     {{"c085", -1}, {"c042", 5}, {"c042", 15}},
     {match("c042")},
     {bonus(0, "c085", 2)}},
    {"ghosts_raise_the_multiplier_for_each_earlier_ghost_match",
     {{"c088", 0}, {"c088", 1}, {"c088", 2}, {"c088", 3}, {"c088", 4}, {"c088", 5}},
     {match("c088"), match("c088"), match("c088")},
     {multiplier_from(0, "c088", 0), multiplier_from(1, "c088", 2), multiplier_from(2, "c088", 4)}},
    {"zombies_raise_the_monsters_on_the_board",
     {{"c089", 0}, {"c089", 3}, {"c088", 5}, {"c001", 6}},
     {match("c089")},
     {payout(2, "c089", 2), payout(3, "c089", 0)}},
    {"dragon_ignites_a_pair_of_heroes",
     {{"c126", 0}, {"c126", 3}, {"c083", 5}, {"c083", 6}, {"c001", 9}, {"c001", 10}},
     {match("c126")},
     {ignited(2, 1), ignited(3, 1), ignited(4, 0)}},
    {"dragon_with_one_hero_ignites_nothing",
     {{"c126", 0}, {"c126", 3}, {"c083", 5}, {"c001", 9}, {"c001", 10}},
     {match("c126")},
     {ignited(2, 0)}},
    {"tombstone_wipes_the_rounds_experience",
     {{"c086", 0}, {"c086", 3}, {"c001", 5}, {"c001", 6}},
     {match("c001"), match("c086")},
     {xp(0)}},
};

// row_name turns each row's name into part of a test name, so names must be unique and hold only
// letters, digits and underscores, or GoogleTest refuses to register them.
INSTANTIATE_TEST_SUITE_P(Rows, CreatingCardsTest, ::testing::ValuesIn(rows), row_name);

// For rounds that a Row can't express: pressing one particular card, looking at the state between
// two presses, or going on through the cleanup. It derives from CardRowsPlayer without the
// parameter, so its tests use TEST_F and build their decks by hand.
class CreatedCardsRoundTest : public CardRowsPlayer {
 protected:
  Money count_of(const std::string& key) {
    // Reads the run's deck, not the room's cards still to be dealt, so cards lying on the board or
    // already matched count too until the cleanup takes them out.
    return static_cast<Money>(std::count_if(run().deck.begin(), run().deck.end(),
                                            [&](const CardDataPtr& c) { return c->key == key; }));
  }
};

TEST_F(CreatedCardsRoundTest, DiamondsStayInTheDeckWhileEmeraldsLeaveAtTheCleanup) {
  // One turn makes the single mismatch below the last play, so round_finish() can carry the round
  // through to its cleanup.
  run().turns = 1;
  const CardDataPtr mine = deck_add_key("c041");
  mine->counter = 7;
  deck_add_key("c041");
  deck_add_key("c001");
  goal_free();
  start();
  // Presses the card itself and not its key: two cards share c041, and only this one starts with
  // its counter at 7.
  press(mine);
  press_key("c001");
  EXPECT_EQ(mine->counter, 0);
  // Counted before the round finishes, since the zero after the cleanup would prove nothing if no
  // emeralds had come in the first place.
  EXPECT_EQ(count_of("c093"), 2);
  EXPECT_EQ(count_of("c012"), 2);
  round_finish();
  EXPECT_EQ(count_of("c093"), 0);
  EXPECT_EQ(count_of("c012"), 2);
}

TEST_F(CreatedCardsRoundTest, MilkAtItsChanceResetsTheCountAndPlaysItsSound) {
  const CardDataPtr cow = deck_add_key("c044");
  cow->counter = 3;
  deck_add_key("c044");
  deck_add_key("c001");
  start();
  // One press is enough: the chance is taken as the cow is turned up, before any second card makes
  // a match or a mismatch.
  press(cow);
  EXPECT_EQ(cow->counter, 0);
  EXPECT_NE(std::find(looks_.calls.begin(), looks_.calls.end(), "sound SoundMilk"),
            looks_.calls.end());
}

// A full board has no room for the milk: none comes, but the cow has had its chance.
TEST_F(CreatedCardsRoundTest, MilkOnAFullBoardComesToNothingButUsesTheChance) {
  const CardDataPtr cow = deck_add_key("c044");
  cow->counter = 3;
  // The first cow and these fifteen cards, a second cow and fourteen c001, make sixteen and fill
  // every slot of the board.
  for (int k = 0; k < 15; ++k) deck_add_key(k == 0 ? "c044" : "c001");
  start();
  press(cow);
  EXPECT_EQ(cow->counter, 0);
  EXPECT_EQ(count_of("c045"), 0);
  // The sound belongs to the chance and not to the milk, so it is heard once even though no c045
  // joined the deck.
  EXPECT_EQ(std::count(looks_.calls.begin(), looks_.calls.end(), "sound SoundMilk"), 1);
}

TEST_F(CreatedCardsRoundTest, FlowersCountInTheProfilesStatistics) {
  deck_add_key("c081");
  deck_add_key("c081");
  deck_add_key("c072");
  deck_add_key("c072");
  start();
  match("c081");
  match("c072");
  // The statistic goes up by one for the created match, not by one for each of its two flowers.
  EXPECT_EQ(rules_.profile().stat_get_int("card_match_flower_count"), 1);
}

TEST_F(CreatedCardsRoundTest, TheRiderKeepsAFifthOfItsBonusForGood) {
  run().turns = 1;
  const CardDataPtr rider = deck_add_key("c096");
  for (int k = 0; k < 2; ++k) deck_add_key("c033");
  goal_free();
  start();
  // Booked under a source of its own to show that the fifth is taken from the whole bonus: 9 here
  // and 2 from the match make 11, and a fifth of that, in whole coins, is 2. A fifth of the
  // rider's own 2 would come to 0.
  rider->money_bonus_add(9, "test");
  match("c033");  // +2
  round_finish();
  // Read from sources, the payout book, and not from sources_bonus, where the match put its 2.
  EXPECT_EQ(rider->sources.get("c096"), 2);
}

TEST_F(CreatedCardsRoundTest, ABatLeftUnmatchedSwapsWithAHiddenCard) {
  const CardDataPtr bat = deck_add_key("c091");
  deck_add_key("c091");
  deck_add_key("c001");
  deck_add_key("c002");
  start();
  // Gives the bat a known slot to leave, as the deal may have put it anywhere.
  board_place(bat, 0);
  press(bat);
  press_key("c001");
  EXPECT_NE(bat->board_i, 0);
  // A card and its slot point at each other, so a swap has to update both sides for both cards.
  // This line checks the bat's side, and the last two check the card that took slot 0, whichever
  // it was.
  EXPECT_EQ(room().board[static_cast<std::size_t>(bat->board_i)], bat);
  ASSERT_TRUE(room().board[0]);
  EXPECT_EQ(room().board[0]->board_i, 0);
}

TEST_F(CreatedCardsRoundTest, TheTreasureGiftAndTheTombstonePlayTheirSounds) {
  for (const char* key : {"c084", "c084", "c086", "c086"}) deck_add_key(key);
  start();
  match("c084");
  match("c086");
  // Exactly one call for each sound, although two cards make up each match: it is played for the
  // match and not for every card in it.
  for (const char* sound : {"sound SoundChest", "sound SoundTombstone"})
    EXPECT_EQ(std::count(looks_.calls.begin(), looks_.calls.end(), sound), 1) << sound;
}

}  // namespace
