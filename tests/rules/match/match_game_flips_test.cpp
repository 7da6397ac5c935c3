// Flips, turns and matches in the match room: what a press does, when a turn ends, how the
// turn's face-up cards group into matches, what a match records, experience and the streak
// multiplier.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "match_fixture.h"
#include "rules/run/player_run.h"

namespace {

// The keys keep the order of the list, so comparing the result with a literal checks the order of
// the cards as well as which ones are there.
std::vector<std::string> keys_of(const CardList& cards) {
  std::vector<std::string> keys;
  for (const CardDataPtr& card : cards) keys.push_back(card->key);
  return keys;
}

// The second flip ends the turn here, so one turn of the eight is spent and the flip count starts
// again from 0. The two cards stay face up in cards_to_flip_back until a later press.
TEST_F(MatchGameTest, AMismatchEndsTheTurnAndLeavesBothCardsWaitingFaceUp) {
  deck_set("ABCD");
  start();
  press_key("A");
  EXPECT_EQ(room().turns_used, 0);  // one flip alone never ends the turn
  EXPECT_EQ(room().flips, 1);
  // Drops the hooks of the start and of A's reveal, so the journal below holds just what the
  // second press causes.
  journal_.clear();
  press_key("B");
  EXPECT_EQ(room().turns_used, 1);
  EXPECT_EQ(room().turns_remaining, 7);
  EXPECT_EQ(room().flips, 0);
  EXPECT_EQ(keys_of(room().cards_to_flip_back), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(on_board("A")->revealed);
  // The reveal comes first, then the mismatch hooks in reveal order, then the turn start hooks of
  // the whole deck, the two cards still face up among them.
  const Journal expected = {"B on_reveal",     "A on_mismatch",   "B on_mismatch",
                            "A on_turn_start", "B on_turn_start", "C on_turn_start",
                            "D on_turn_start"};
  EXPECT_EQ(journal_, expected);
}

// A card whose hide queues a step.
class HideQueuer : public JournalCard {
 public:
  using JournalCard::JournalCard;
  // The base call writes "Q on_hide" at once, while the note is only queued. The gap between the
  // two lines in the journal shows when the queue gets its turn.
  bool on_hide(MatchGame& game) override {
    JournalCard::on_hide(game);
    game.state_queue([this] { journal_note("queued by the hide"); });
    return false;
  }
  // Must be set before the card is first hidden: calling an empty std::function throws.
  std::function<void(const std::string&)> journal_note;
};

TEST_F(MatchGameTest, WhatAPressesHidesQueueRunsBeforeItsReveal) {
  auto queuer = std::make_shared<HideQueuer>("Q", &journal_);
  queuer->journal_note = [this](const std::string& line) { journal_.push_back(line); };
  run().deck.push_back(queuer);
  deck_set("ABC");
  start();
  press_key("Q");
  press_key("A");
  journal_.clear();
  press_key("B");
  // Both waiting cards hide in reveal order, then the queued step runs, and B turns up last. If B
  // were revealed in the same step as the hides, its line would come before the queued one.
  const Journal expected = {"Q on_hide", "A on_hide", "queued by the hide", "B on_reveal"};
  EXPECT_EQ(journal_, expected);
}

TEST_F(MatchGameTest, PressesOnWaitingAndFaceUpCardsUseNoFlip) {
  deck_set("ABCD");
  start();
  press_key("A");
  press_key("B");
  journal_.clear();

  // A waiting card: the waiting cards turn back, nothing more.
  press(on_board("A"));
  EXPECT_FALSE(on_board("A")->revealed);
  EXPECT_FALSE(on_board("B")->revealed);
  EXPECT_EQ(room().flips, 0);
  // No on_reveal follows the hides: the press on A is used up by turning the cards back, and A
  // does not come up again.
  EXPECT_EQ(journal_, (Journal{"A on_hide", "B on_hide"}));

  // A card turned up in this turn: nothing.
  press_key("C");
  journal_.clear();
  press(on_board("C"));
  // The count is still the 1 from C's own reveal; the second press on C added nothing and ran no
  // hook.
  EXPECT_EQ(room().flips, 1);
  EXPECT_TRUE(journal_.empty());

  // A background click turns the last turn's cards back at once.
  press_key("D");
  EXPECT_EQ(room().cards_to_flip_back.size(), 2u);
  room().background_pressed();
  EXPECT_TRUE(room().cards_to_flip_back.empty());
  EXPECT_FALSE(on_board("D")->revealed);
}

TEST_F(MatchGameTest, TheFirstMatchOfTheRoundRecordsTheSetAndRaisesTheMultiplier) {
  deck_set("AABB");
  hat_add("h1", false);
  start();
  press_key("A");
  // Both pointers are taken before the second press, because the match takes the cards off the
  // board, where on_board looks for them.
  const CardDataPtr first = on_board("A", 0);
  const CardDataPtr second = on_board("A", 1);
  press(second);

  ASSERT_EQ(room().match_number, 1);
  const MatchData& match = *room().matches[0];
  EXPECT_EQ(match.card_data_list, (CardList{first, second}));
  EXPECT_EQ(match.multiplier, 1);  // the multiplier before the match's own experience
  // A reveal gives 5, so the sum is 10 + 100 + 160 + 50 = 320.
  EXPECT_EQ(room().xp, 320);       // 2 reveals, 100 + 8 * 20 + 50
  EXPECT_EQ(room().multi_add, 3);
  EXPECT_TRUE(first->match_master);
  EXPECT_FALSE(second->match_master);
  // A card holds the index of its match, counted from 0, while the room's match_number is the
  // count of matches, already 1 here.
  EXPECT_EQ(second->match_number, 0);
  // Off the board, but each keeps its position for the hooks.
  EXPECT_FALSE(room().board[static_cast<std::size_t>(first->board_i)]);
  EXPECT_GE(first->board_i, 0);
  EXPECT_EQ(room().turns_used, 1);  // a match ends the turn
  // The multiplier goes from 1 to 3 in one step, so the hat is called once with both values and
  // the looks get the difference, +2.
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "h1 on_streak_add 1 3"), 1);
  EXPECT_NE(std::find(looks_.calls.begin(), looks_.calls.end(), "multi +2"), looks_.calls.end());
  EXPECT_NE(std::find(looks_.calls.begin(), looks_.calls.end(), "match 0"), looks_.calls.end());
}

struct GroupCase {
  const char* name;
  const char* deck;
  int flips_per_turn;
  bool exact;
  bool end_turn_early;
  const char* presses;  // keys pressed in order
  int matches;          // made by the turn
  std::vector<std::string> mismatched;
  std::vector<std::string> waiting;  // face up, waiting to turn back
};

// Sets are of two cards. With three flips on "AAA", the first two A's match and the third is a
// mismatch in the exact mode, but neither mismatched nor waiting in the other. "ABAB" gives two
// matches although the keys alternate, so a set need not be turned up in a row.
TEST_F(MatchGameTest, TheTurnsFaceUpCardsGroupIntoMatchesByKeyInRevealOrder) {
  const std::vector<GroupCase> cases = {
      {"three of a key", "AAAB", 3, true, false, "AAA", 1, {"A"}, {"A"}},
      {"four of a key", "AAAAB", 4, true, false, "AAAA", 2, {}, {}},
      {"two keys", "AABBC", 4, true, false, "ABAB", 2, {}, {}},
      {"a match ends the turn early", "AABC", 3, true, true, "AA", 1, {}, {}},
      {"the other mode leaves a third card face up", "AAAB", 3, false, false, "AAA", 1, {}, {}},
      {"the last face-down card ends the turn",
       "AB",
       3,
       true,
       true,
       "AB",
       0,
       {"A", "B"},
       {"A", "B"}},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The run outlives the game, so the deck has to be emptied by hand; deck_set adds to the cards
    // already there.
    game_.reset();
    run().deck.clear();
    deck_set(c.deck);
    run().flips_per_turn = c.flips_per_turn;
    room().match_exact_number_of_cards = c.exact;
    room().match_end_turn_early = c.end_turn_early;
    start();
    journal_.clear();
    for (const char* key = c.presses; *key; ++key) press_key(std::string(1, *key));
    EXPECT_EQ(room().turns_used, 1);
    EXPECT_EQ(room().match_number, c.matches);
    std::vector<std::string> mismatched;
    // Keys are one letter, so the hook's name starts at index 2 and "A on_mismatch" has 13
    // characters. The length test also keeps substr from throwing on a shorter line.
    for (const std::string& line : journal_)
      if (line.size() > 12 && line.substr(2) == "on_mismatch")
        mismatched.push_back(line.substr(0, 1));
    EXPECT_EQ(mismatched, c.mismatched);
    EXPECT_EQ(keys_of(room().cards_to_flip_back), c.waiting);
  }
}

TEST_F(MatchGameTest, TheStreakBonusGrowsWithinATurnAndResetsAfterATurnWithoutMatch) {
  deck_set("AABBCDEF");
  run().flips_per_turn = 4;
  hat_add("h1", false);
  start();
  // With early ending on, the first pair would close the turn and the B's would fall into the next
  // one, where the growth within a turn could not be seen.
  room().match_end_turn_early = false;
  for (const char* key : {"A", "A", "B", "B"}) press_key(key);
  // 4 reveals, 100 + 160 + 50 for the first match, 100 + 75 for the second.
  EXPECT_EQ(room().xp, 20 + 310 + 175);
  // The bonus was 50 for the first match and 75 for the second, and it keeps the last value until
  // a turn passes without a match.
  EXPECT_EQ(room().xp_consecutive_bonus, 75);
  journal_.clear();
  for (const char* key : {"C", "D", "E", "F"}) press_key(key);
  EXPECT_EQ(room().xp_consecutive_bonus, 0);
  EXPECT_NE(std::find(journal_.begin(), journal_.end(), "h1 on_turn_end_no_matches"),
            journal_.end());
}

// The cases sit on both sides of a step: at difficulty 0 the multiplier goes from 11 to 13 between
// 7999 and 8000 experience, at difficulty 3 between 11999 and 12000. The negative case ends at 0
// experience with the multiplier still 1, so no hat is called.
TEST_F(MatchGameTest, ExperienceNeverDropsBelowZeroAndOnlyARiseCallsTheHats) {
  struct Case {
    int difficulty;
    Money xp;
    int multi;
  };
  for (const Case& c : {Case{0, 7999, 11}, Case{0, 8000, 13}, Case{3, 11999, 11},
                        Case{3, 12000, 13}, Case{0, -50, 1}}) {
    game_.reset();
    journal_.clear();
    // Without this each case would add one more h1 to the hats of the case before.
    run().hats.clear();
    hat_add("h1", false);
    run().difficulty = c.difficulty;
    room().game_start();
    room().xp_add(c.xp);
    EXPECT_EQ(room().xp, std::max<Money>(c.xp, 0)) << c.xp;
    EXPECT_EQ(room().multi_add, c.multi) << c.xp;
    const bool hook = std::any_of(journal_.begin(), journal_.end(), [](const std::string& line) {
      return line.rfind("h1 on_streak_add", 0) == 0;
    });
    EXPECT_EQ(hook, c.multi > 1) << c.xp;
  }
}

TEST_F(MatchGameTest, AnIgnitedCardKeepsItsTurnsAtTheEndOfTheTurnItCaughtFireIn) {
  deck_set("ABCDEF");
  start();
  CardDataPtr ignited = on_board("E");
  ignited->ignite(2);
  EXPECT_EQ(room().ignite_count, 1);
  press_key("A");
  press_key("B");
  // The first turn ends after the card was ignited and leaves its 2 turns alone; the second turn
  // takes the first one off.
  EXPECT_EQ(ignited->ignited_turns, 2);
  press_key("C");
  press_key("D");
  EXPECT_EQ(ignited->ignited_turns, 1);
}

TEST_F(MatchGameTest, AnIgnitedCardEarnsItsBonusWhenMatched) {
  deck_set("AABB");
  start();
  on_board("A")->ignite(1);
  press_key("A");
  press_key("A");
  EXPECT_EQ(on_board("B")->money_bonus, 0);
  // The matched cards are read from the match record, since they have left the board. The bonus of
  // 2 on the one ignited card makes up all of the match's money, at multiplier 1.
  EXPECT_EQ(room().matches[0]->card_data_list[0]->money_bonus, 2);
  EXPECT_EQ(room().matches[0]->money, 2);
}

}  // namespace
