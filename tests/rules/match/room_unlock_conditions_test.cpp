// The card unlock conditions that read the match room, asked of the registry's prototypes
// after played turns, and a condition met in play unlocking its card in the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "card_rows_fixture.h"
#include "rules/content/game_data.h"
#include "rules/profile/player_profile.h"

namespace {

using namespace card_rows;

// One row is one question: which card is asked, at which event, after which turns, and what the
// answer should be.
struct ConditionRow {
  std::string name;
  std::string key;  // the locked card asked
  UnlockEvent event;
  // Its name and expected amounts stay empty in the table, since just its cards and turns are used
  // here.
  Row played;  // the cards and turns before the question
  bool met;
};

// A failed row is then reported by key and name and not as a dump of its bytes.
void PrintTo(const ConditionRow& row, std::ostream* out) {
  *out << row.key << " " << row.name;
}

using RoomUnlockConditionsTest = CardRowsPlayer;

class RoomUnlockConditionRowsTest : public RoomUnlockConditionsTest,
                                    public ::testing::WithParamInterface<ConditionRow> {};

TEST_P(RoomUnlockConditionRowsTest, AnswersTheRoomsQuestion) {
  const ConditionRow& row = GetParam();
  // The turns come first, as the condition reads the matches and the board they leave behind.
  play(row.played);
  // The registry's own card is asked, not one in play, so the locked card need not be in the deck
  // at all.
  CardData* prototype = game_data().card_defs.get(row.key);
  ASSERT_TRUE(prototype);
  // The third argument is null throughout these tests, so the answers rest on the event and the
  // room.
  EXPECT_EQ(prototype->condition_unlock_event(row.event, &room(), nullptr), row.met);
  // Without the room, or at another event, no condition of these is met.
  EXPECT_FALSE(prototype->condition_unlock_event(row.event, nullptr, nullptr));
  // The rows use MATCH and ROUND_END, so this event is a wrong one for each of them, even where
  // the room itself meets the condition.
  EXPECT_FALSE(prototype->condition_unlock_event(UnlockEvent::RUN_WIN, &room(), nullptr));
}

// Most conditions come with a near miss. Two matches of c001 in a row meet c109, but with c002
// between them they do not. For c094, four matched cards are enough, while two matched and two
// still on the board are not.
const std::vector<ConditionRow> rows = {
    {"sun_and_moon_matched",
     "c039",
     UnlockEvent::ROUND_END,
     {"", {{"c051", 0}, {"c051", 1}, {"c069", 2}, {"c069", 3}}, {match("c051"), match("c069")}, {}},
     true},
    {"only_the_sun_matched",
     "c039",
     UnlockEvent::ROUND_END,
     {"", {{"c051", 0}, {"c051", 1}, {"c069", 2}, {"c069", 3}}, {match("c051")}, {}},
     false},
    {"axe_just_matched",
     "c041",
     UnlockEvent::MATCH,
     {"", {{"c136", 0}, {"c136", 1}}, {match("c136")}, {}},
     true},
    {"axe_matched_before_the_last_match",
     "c041",
     UnlockEvent::MATCH,
     {"", {{"c136", 0}, {"c136", 1}, {"c001", 2}, {"c001", 3}}, {match("c136"), match("c001")}, {}},
     false},
    {"four_rain_clouds_matched",
     "c081",
     UnlockEvent::ROUND_END,
     {"", {{"c072", 0}, {"c072", 1}, {"c072", 2}, {"c072", 3}}, {match("c072"), match("c072")}, {}},
     true},
    {"two_rain_clouds_matched",
     "c081",
     UnlockEvent::ROUND_END,
     {"", {{"c072", 0}, {"c072", 1}}, {match("c072")}, {}},
     false},
    {"four_monsters_matched",
     "c094",
     UnlockEvent::ROUND_END,
     {"", {{"c088", 0}, {"c088", 1}, {"c089", 2}, {"c089", 3}}, {match("c088"), match("c089")}, {}},
     true},
    {"two_monsters_matched_two_on_the_board",
     "c094",
     UnlockEvent::ROUND_END,
     {"", {{"c088", 0}, {"c088", 1}, {"c089", 2}, {"c089", 3}}, {match("c088")}, {}},
     false},
    {"money_bags_just_matched",
     "c108",
     UnlockEvent::MATCH,
     {"", {{"c116", 0}, {"c116", 1}}, {match("c116")}, {}},
     true},
    {"no_money_bag_matched",
     "c108",
     UnlockEvent::MATCH,
     {"", {{"c116", 0}, {"c001", 1}, {"c001", 2}}, {match("c001")}, {}},
     false},
    {"two_matches_of_one_key_in_a_row",
     "c109",
     UnlockEvent::MATCH,
     {"", {{"c001", 0}, {"c001", 1}, {"c001", 2}, {"c001", 3}}, {match("c001"), match("c001")}, {}},
     true},
    {"two_matches_of_one_key_apart",
     "c109",
     UnlockEvent::MATCH,
     {"",
      {{"c001", 0}, {"c001", 1}, {"c002", 4}, {"c002", 5}, {"c001", 2}, {"c001", 3}},
      {match("c001"), match("c002"), match("c001")},
      {}},
     false},
    {"one_match_alone",
     "c109",
     UnlockEvent::MATCH,
     {"", {{"c001", 0}, {"c001", 1}}, {match("c001")}, {}},
     false},
    {"tombstones_just_matched",
     "c122",
     UnlockEvent::MATCH,
     {"", {{"c086", 0}, {"c086", 1}}, {match("c086")}, {}},
     true},
    {"no_tombstone_matched",
     "c122",
     UnlockEvent::MATCH,
     {"", {{"c001", 0}, {"c001", 1}}, {match("c001")}, {}},
     false},
};

// Several rows ask the same key, so the name has to differ to keep the test names unique.
std::string condition_row_name(const ::testing::TestParamInfo<ConditionRow>& info) {
  return info.param.key + "_" + info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, RoomUnlockConditionRowsTest, ::testing::ValuesIn(rows),
                         condition_row_name);

// The dragon's condition counts the burning cards on the board after a match.
TEST_F(RoomUnlockConditionsTest, EightBurningCardsOnTheBoardUnlockTheDragon) {
  CardData* dragon = game_data().card_defs.get("c126");
  ASSERT_TRUE(dragon);
  // This gives two c001 and eight c002. Seven of the c002 are lit below, which leaves three cold
  // cards to choose the eighth from.
  for (int k = 0; k < 10; ++k) deck_add_key(k < 2 ? "c001" : "c002");
  start();
  int burning = 0;
  for (const CardDataPtr& card : room().board) {
    // Slots may be empty, so the pointer is tested before the key is read.
    if (!card || card->key != "c002") continue;
    card->ignite(1);
    if (++burning == 7) break;
  }
  // Seven burning cards are one short. No match is played here, so the number of fires alone makes
  // the difference.
  EXPECT_FALSE(dragon->condition_unlock_event(UnlockEvent::MATCH, &room(), nullptr));
  // Whichever cold card comes first will do, since the key of the eighth does not matter.
  const auto cold = std::find_if(room().board.begin(), room().board.end(),
                                 [](const CardDataPtr& card) { return card && !card->ignited(); });
  // The search result is dereferenced next, so a board without a cold card has to stop the test
  // here.
  ASSERT_NE(cold, room().board.end());
  (*cold)->ignite(1);
  EXPECT_TRUE(dragon->condition_unlock_event(UnlockEvent::MATCH, &room(), nullptr));
  // The same board with eight fires is refused at the end of the round, as the condition belongs
  // to the match event.
  EXPECT_FALSE(dragon->condition_unlock_event(UnlockEvent::ROUND_END, &room(), nullptr));
}

// Asked before any match is made, or by a room whose count of matches runs ahead of its
// records or below zero, the conditions that read the matches find nothing.
TEST_F(RoomUnlockConditionsTest, ConditionsAskedWithoutTheMatchesTheyReadAreNotMet) {
  for (int k = 0; k < 4; ++k) deck_add_key("c001");
  start();
  // No match has been recorded, so 0 is the true count. With 5 or -2, a condition that used the
  // count as an index unchecked would read outside the records.
  for (int made : {0, 5, -2}) {
    SCOPED_TRACE(made);
    room().match_number = made;
    // These keys answer at the match event and those in the second loop at the end of the round.
    // Asked at the wrong event they would be refused for that reason alone, and the test would
    // show nothing.
    for (const char* key : {"c041", "c108", "c109", "c122", "c126"}) {
      EXPECT_FALSE(game_data().card_defs.get(key)->condition_unlock_event(UnlockEvent::MATCH,
                                                                          &room(), nullptr))
          << key;
    }
    for (const char* key : {"c039", "c081", "c094"}) {
      EXPECT_FALSE(game_data().card_defs.get(key)->condition_unlock_event(UnlockEvent::ROUND_END,
                                                                          &room(), nullptr))
          << key;
    }
  }
  // The count goes back in step with the empty records before the fixture takes the room down.
  room().match_number = 0;
}

// Met in play, the condition unlocks the card in the profile at the room's own event.
TEST_F(RoomUnlockConditionsTest, TheSecondMatchOfAKeyInARowUnlocksTheGogglesInPlay) {
  // Four cards make two pairs of one key, enough for two matches in a row.
  for (int k = 0; k < 4; ++k) deck_add_key("c001");
  start();
  match("c001");
  // One match alone must not unlock the card, which ties the unlock to the second match.
  EXPECT_FALSE(rules_.profile().condition_unlocks.contains("c109"));
  match("c001");
  EXPECT_TRUE(rules_.profile().condition_unlocks.contains("c109"));
}

}  // namespace
