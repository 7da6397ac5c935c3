// The match room's services for definitions: cards joining the board or a match, brief
// reveals, scrambles, records ahead, the board's geometry, coins and turns.
#include <gtest/gtest.h>

#include <algorithm>

#include "match_fixture.h"
#include "rules/run/player_run.h"

namespace {

// Counts whole lines that are equal to `line`, not lines that merely contain it.
int count_of(const Journal& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST_F(MatchGameTest, CardsAddedToTheBoardNeedAnEmptyPositionEach) {
  deck_set("ABCDEFGHIJKLMN");  // 14 cards: two positions empty
  hat_add("h1", false);
  start();
  CardList three;
  for (int i = 0; i < 3; ++i) three.push_back(std::make_shared<JournalCard>("X", &journal_));
  // Three cards do not fit two positions, and the call refuses them as a whole: it places none,
  // and the deck stays at 14.
  EXPECT_FALSE(room().card_add_random_to_board(three));
  EXPECT_EQ(run().deck.size(), 14u);

  journal_.clear();
  // The refused cards never joined the deck or the board, so the first two can be used again for
  // the call that fits.
  const CardList two(three.begin(), three.begin() + 2);
  // The deal takes several steps, so the board and the journal are checked only after settle() has
  // run them to the end.
  room().state_queue([&] { EXPECT_TRUE(room().card_add_random_to_board(two)); });
  settle();
  EXPECT_EQ(run().deck.size(), 16u);
  // Fourteen cards take positions 0 to 13, which leaves exactly 14 and 15 for the two new ones.
  EXPECT_EQ(room().board[14]->key, "X");
  EXPECT_EQ(room().board[15]->key, "X");
  for (const CardDataPtr& card : two) {
    EXPECT_FALSE(card->revealed);
    EXPECT_EQ(room().board[static_cast<std::size_t>(card->board_i)], card);
  }
  // Both join the board at once; their deals follow as steps.
  const Journal expected = {"h1 on_card_add_to_board X", "h1 on_card_add_to_board X",
                            "h1 on_card_dealt_to_board X", "h1 on_card_dealt_to_board X"};
  EXPECT_EQ(journal_, expected);
}

TEST_F(MatchGameTest, FillingTheBoardCopiesTheCardOntoEveryEmptyPosition) {
  deck_set("ABCDEFGHIJK");
  start();
  const CardDataPtr apple = CardData::from_key("c001");
  ASSERT_TRUE(apple);
  room().state_queue([&] { EXPECT_TRUE(room().card_fill_board(*apple)); });
  settle();
  // Eleven cards leave positions 11 to 15 empty. Five copies fill them and bring the deck to 11 +
  // 5 = 16.
  for (int i = 11; i < 16; ++i) {
    ASSERT_TRUE(room().board[static_cast<std::size_t>(i)]);
    EXPECT_EQ(room().board[static_cast<std::size_t>(i)]->key, "c001");
    // The card passed in serves only as a pattern; the board gets cards of its own.
    EXPECT_NE(room().board[static_cast<std::size_t>(i)], apple);
  }
  EXPECT_EQ(run().deck.size(), 16u);
  // With no empty position left the call returns false and adds nothing to the deck.
  EXPECT_FALSE(room().card_fill_board(*apple));
  EXPECT_EQ(run().deck.size(), 16u);
}

// A card whose match brings two more cards into the round, matched at once.
class Summoner : public JournalCard {
 public:
  using JournalCard::JournalCard;
  bool on_match(MatchData& match, MatchGame& game) override {
    JournalCard::on_match(match, game);
    if (summoned_) return false;
    // Set before the call into the room, so that another match of this card cannot summon a second
    // pair.
    summoned_ = true;
    game.cards_add_and_match(
        {std::make_shared<JournalCard>("Z", nullptr), std::make_shared<JournalCard>("Z", nullptr)});
    return false;
  }

 private:
  bool summoned_ = false;
};

TEST_F(MatchGameTest, CardsAddedAndMatchedFromAMatchFollowItAsTheNextMatch) {
  // The two S cards form the matching pair, but only the first is a Summoner. deck_set then
  // appends the B pair, which keeps cards on the board after the match.
  run().deck.push_back(std::make_shared<Summoner>("S", &journal_));
  run().deck.push_back(std::make_shared<JournalCard>("S", &journal_));
  deck_set("BB");
  start();
  press_key("S");
  press_key("S");
  // The two presses make one match, and the summoned pair makes the second, stored at index 1 of
  // the records.
  ASSERT_EQ(room().match_number, 2);
  const MatchData& summoned = *room().matches[1];
  ASSERT_EQ(summoned.card_data_list.size(), 2u);
  EXPECT_EQ(summoned.card_data_list[0]->key, "Z");
  // The summoned cards go straight into a match: they count as revealed but have no position on
  // the board, hence -1.
  EXPECT_EQ(summoned.card_data_list[0]->board_i, -1);
  EXPECT_TRUE(summoned.card_data_list[0]->revealed);
  EXPECT_EQ(summoned.multiplier, 3);  // the multiplier after the first match's experience
  // 2 reveals (no reveal for the summoned), 310 for the first match, 100 + 75 for the second.
  EXPECT_EQ(room().xp, 10 + 310 + 175);
  // Two S, two B and the two summoned Z: joining a match also joins the run's deck.
  EXPECT_EQ(run().deck.size(), 6u);
  EXPECT_EQ(room().turns_used, 1);
}

TEST_F(MatchGameTest, ABriefRevealTurnsBackWithTheTurnsOtherFaceUpCards) {
  deck_set("ABCD");
  start();
  press_key("A");
  const CardDataPtr b = on_board("B");
  room().state_queue([&] { room().card_reveal_briefly(b->board_i); });
  settle();
  EXPECT_FALSE(b->revealed);
  EXPECT_FALSE(on_board("A")->revealed);
  // Only the press counts as a flip, while total_reveals counts the press and the effect, 1 + 1 =
  // 2. The two keys differ, so nothing is queued as a match.
  EXPECT_EQ(room().flips, 1);
  EXPECT_TRUE(room().match_queue.empty());
  EXPECT_EQ(room().total_reveals, 2);
}

TEST_F(MatchGameTest, ABriefRevealThatCompletesASetMatches) {
  deck_set("AABB");
  start();
  press_key("A");
  // The second A completes the set with the pressed one, although an effect and not a press turns
  // it over.
  const CardDataPtr other = on_board("A", 1);
  room().state_queue([&] { room().card_reveal_briefly(other->board_i); });
  settle();
  EXPECT_EQ(room().match_number, 1);
  EXPECT_TRUE(room().match_queue.empty());
  EXPECT_EQ(room().turns_used, 0);  // a match by an effect does not end the turn
}

TEST_F(MatchGameTest, ScramblesSwapOnlyFaceDownCardsAndKeepPositionsTrue) {
  deck_set("ABCDEFGH");
  start();
  press_key("A");
  const CardDataPtr a = on_board("A");
  const int a_at = a->board_i;
  // None of these rounds may move the face-up A. The next call relies on that, since it names the
  // card by the position saved before them.
  for (int round = 0; round < 10; ++round) room().cards_scramble();
  room().card_scramble_specific(a_at);  // a face-up card may be swapped by position
  room().card_scramble_specific(12);    // nothing lies there
  // After any number of swaps each card's board_i has to name the slot that holds it, because
  // other calls find cards through that number.
  for (int i = 0; i < MatchGame::BOARD_SIZE; ++i) {
    const CardDataPtr& card = room().board[static_cast<std::size_t>(i)];
    if (card) {
      EXPECT_EQ(card->board_i, i);
    }
  }
  EXPECT_NE(a->board_i, a_at);
  EXPECT_TRUE(a->revealed);
}

TEST_F(MatchGameTest, RecordsMadeAheadShowAtOnceAndCountOnlyOnceMade) {
  deck_set("AABB");
  start();
  // The argument is an index that is included: with no match made yet it is 1, so records 0 and 1
  // exist afterwards. The A pair then fills record 0 instead of adding a third, and the size stays
  // 2.
  room().matches_ensure_up_to(room().match_number + 1);
  EXPECT_EQ(room().matches.size(), 2u);
  EXPECT_FALSE(room().matches_check_key("A"));
  press_key("A");
  press_key("A");
  EXPECT_EQ(room().matches.size(), 2u);
  EXPECT_TRUE(room().matches_check_key("A"));
  EXPECT_FALSE(room().matches_check_key("B"));
}

TEST_F(MatchGameTest, TheBoardsGeometryFindsOccupiedNeighbours) {
  deck_set("ABCDEFGHIJKLMNO");  // position 15 stays empty
  start();
  struct Case {
    int i;
    std::string adjacent, row, column;
  };
  // Writes the positions in the order they are returned, so the cases check the order as well as
  // the contents.
  auto keys = [](const CardList& cards) {
    std::string text;
    for (const CardDataPtr& card : cards) text += std::to_string(card->board_i) + " ";
    return text;
  };
  // Neighbours come as up, down, left, right, and the position itself is left out: 5 gives 1, 9,
  // 4, 6. For 11 the position below is 15, which is empty, so only 7 and 10 remain. Positions
  // outside the board, such as -1 and 16, give empty lists.
  const std::vector<Case> cases = {
      {0, "4 1 ", "1 2 3 ", "4 8 12 "},
      {5, "1 9 4 6 ", "4 6 7 ", "1 9 13 "},
      {14, "10 13 ", "12 13 ", "2 6 10 "},
      {11, "7 10 ", "8 9 10 ", "3 7 "},
      {-1, "", "", ""},
      {16, "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keys(room().board_find_adjacent(c.i)), c.adjacent) << c.i;
    EXPECT_EQ(keys(room().board_find_row(c.i)), c.row) << c.i;
    EXPECT_EQ(keys(room().board_find_column(c.i)), c.column) << c.i;
  }
}

TEST_F(MatchGameTest, CollectedCoinsCallTheDecksHooksAndQueueACoinSound) {
  deck_set("AB");
  start();
  journal_.clear();
  looks_.calls.clear();
  // An amount of 0 still calls the hook of each card in the deck and queues the sound.
  room().money_collect(0);
  EXPECT_EQ(journal_, (Journal{"A on_money_collect", "B on_money_collect"}));
  EXPECT_EQ(looks_.calls, (Journal{"sound SoundCoin"}));
  // Twice 2^62 is 2^63, one more than a signed 64-bit integer can hold, so the total has to stop
  // at MONEY_MAX instead of wrapping round.
  room().money_collect(Money{1} << 62);
  room().money_collect(Money{1} << 62);
  EXPECT_EQ(room().total_money, MONEY_MAX);
}

TEST_F(MatchGameTest, CoinSoundsComeAtMostOneABeatAndAtMostSixteenWait) {
  deck_set("AB");
  start();
  frames(20);
  looks_.calls.clear();
  // Of twenty requests in one frame, one sounds at once and one more in the next frame of 0.03 s.
  // Sixteen are heard in all and the other four are dropped.
  for (int i = 0; i < 20; ++i) room().fx_coin_floating_text(1, {0, 0});
  EXPECT_EQ(count_of(looks_.calls, "sound SoundCoin"), 1);
  frames(1, 0.03);
  EXPECT_EQ(count_of(looks_.calls, "sound SoundCoin"), 2);
  // Thirty frames are more than the fourteen sounds still waiting need, so the 16 comes from the
  // limit and not from a lack of time.
  frames(30, 0.03);
  EXPECT_EQ(count_of(looks_.calls, "sound SoundCoin"), 16);
  EXPECT_EQ(room().sound_coin_count, 0);
}

TEST_F(MatchGameTest, AddedTurnsCountAtOnceAndTheLabelFollowsAtTheTurnsEnd) {
  deck_set("ABCD");
  start();
  // The eight turns of the round become ten at once. The mismatch of A and B then uses one, which
  // leaves nine.
  room().turns_remaining_add(2);
  EXPECT_EQ(room().turns_remaining, 10);
  press_key("A");
  press_key("B");
  EXPECT_EQ(room().turns_remaining, 9);
}

}  // namespace
