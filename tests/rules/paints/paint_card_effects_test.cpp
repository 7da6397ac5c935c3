// The paints that act when put on a card, at the round's start and when their card is left
// unmatched; what each hook answers (a hat that replays matches counts the answers); and saved
// cards whose paint is a retired one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "paint_rows_fixture.h"

namespace {

using namespace paint_rows;

using PaintCardTest = PaintRowsTest;

// Paints a card the way the game does, without a room. The payout is set before on_add, because a
// paint may change it there: p009 turns 3 into 2.
CardDataPtr card_painted(const std::string& paint, Money payout) {
  CardDataPtr card = CardData::from_key("c001");
  card->money_payout = payout;
  card->paint = paint_definition_new(paint);
  card->paint->on_add(*card);
  return card;
}

TEST_F(PaintCardTest, PaintsPutOnACardChangeItForGood) {
  CardDataPtr gold = card_painted("p002", 0);
  EXPECT_EQ(gold->money_payout, 3);
  EXPECT_EQ(gold->sources.get("p002"), 3);

  CardDataPtr bullseye = card_painted("p005", 0);
  EXPECT_EQ(bullseye->placement, CardData::Placement::CENTER);

  // Painted by hand, because the listener has to be connected before on_add runs to count its
  // update.
  CardDataPtr night = CardData::from_key("c001");
  int updates = 0;
  night->updated.connect([&updates] { ++updates; });
  night->paint = paint_definition_new("p008");
  night->paint->on_add(*night);
  EXPECT_EQ(night->back, 1);
  EXPECT_EQ(updates, 1);

  CardDataPtr sand = card_painted("p009", 3);
  EXPECT_EQ(sand->money_payout, 2);
  CardDataPtr sand_on_nothing = card_painted("p009", 0);
  EXPECT_EQ(sand_on_nothing->money_payout, 0);
  // The payout stops at 0, but the full loss of 1 is still booked under the paint.
  EXPECT_EQ(sand_on_nothing->sources.get("p009"), -1);
}

TEST_F(PaintCardTest, TideLeftUnmatchedGainsAPayoutOf1) {
  play({"", {{"A", "p019", 0, 0}, {"A", "", 3}, {"B", "", 5}, {"B", "", 6}}, {"A/B"}, {}});
  EXPECT_EQ(card(0).money_payout, 1);
  EXPECT_EQ(payout(0, "p019"), 1);
}

TEST_F(PaintCardTest, SecondChanceGivesOneTurnPerRoundAndCard) {
  play({"",
        {{"A", "p015", 0}, {"B", "p015", 5}, {"A", "", OFF_BOARD}, {"B", "", OFF_BOARD}},
        {"A/B"},
        {}});
  // Each card's own chance: one turn each.
  EXPECT_EQ(room().turns_remaining, 8 - 1 + 2);
  // Both chances are used up, so these two misses cost their full two turns and leave 7.
  moves_play({"A/B", "A/B"});
  EXPECT_EQ(room().turns_remaining, 9 - 2);
  // A new round sets the chance again, as the room's start does for every deck card.
  for (std::size_t i : {0u, 1u}) {
    // Setting the chance again does not count as acting, so the hook answers false; the next miss
    // answers true and the one after it false.
    EXPECT_FALSE(card(i).paint->on_match_game_start(card(i), room()));
    EXPECT_TRUE(card(i).paint->on_card_mismatch(card(i), room()));
    EXPECT_FALSE(card(i).paint->on_card_mismatch(card(i), room()));
  }
  EXPECT_EQ(room().turns_remaining, 7 + 2);
}

// This paint is new and its on_match_game_start was never called, so it holds no chance to give.
TEST_F(PaintCardTest, SecondChanceNeverReadyBeforeARoundStartedGivesNothing) {
  play({"", {{"A", "", 0}, {"A", "", 3}}, {}, {}});
  const auto paint = paint_definition_new("p015");
  EXPECT_FALSE(paint->on_card_mismatch(card(0), room()));
  EXPECT_EQ(room().turns_remaining, 8);
}

TEST_F(PaintCardTest, FadingHasItsCardLeaveTheDeckAtTheRoundsCleanup) {
  // With a single turn, the miss below ends the round and the cleanup can follow.
  run().turns = 1;
  run().hat_goal = std::make_shared<JournalHat>("h_goal", &journal_, false);
  play({"", {{"A", "p901", 0}, {"A", "", 3}, {"B", "", 5}, {"B", "", 6}}, {"A/B"}, {}});
  frames(400, 0.025);  // the end check, the count and the cleanup
  EXPECT_TRUE(card(0).deleted);
  EXPECT_FALSE(card(1).deleted);
  // Checks the deck as well as the flag, and the unpainted partner as well, which must stay.
  EXPECT_EQ(std::find(run().deck.begin(), run().deck.end(), cards_[0]), run().deck.end());
  EXPECT_NE(std::find(run().deck.begin(), run().deck.end(), cards_[1]), run().deck.end());
}

// The questions build on each other: each answer depends on the identified flags, bonus and paint
// set by the lines before it, so their order matters.
TEST_F(PaintCardTest, MatchHooksAnswerWhetherTheyActed) {
  play({"", {{"A", "", 0}, {"A", "", 3}, {"B", "", 5}, {"B", "", 6}}, {}, {}});
  MatchData& match = match_record({cards_[0], cards_[1]});
  const auto answer = [&](const std::string& key) {
    // Asks a new paint each time, whether or not card 0 wears it, so no state carries over from
    // one answer to the next.
    return paint_definition_new(key)->on_card_match(match, card(0), room());
  };
  card(2).identified = true;
  card(3).identified = true;
  EXPECT_FALSE(answer("p011"));  // every card on the board is known
  card(3).identified = false;
  EXPECT_TRUE(answer("p011"));
  EXPECT_FALSE(answer("p013"));  // no bonus
  card(0).money_bonus_add(1, "h_test");
  EXPECT_TRUE(answer("p013"));
  EXPECT_FALSE(answer("p018"));  // the other card wears nothing
  card(1).paint = paint_definition_new("p004");
  EXPECT_TRUE(answer("p018"));
  // These get no preparation of their own and answer true as the cards stand.
  for (const char* key : {"p003", "p004", "p009", "p014", "p016", "p019", "p020", "p022"})
    EXPECT_TRUE(answer(key)) << key;
}

TEST_F(PaintCardTest, RevealHooksAnswerWhetherTheyActed) {
  play({"", {{"A", "", 0}, {"A", "", 15}, {"B", "", 5}, {"B", "", 10}}, {}, {}});
  const auto answer = [&](const std::string& key) {
    return paint_definition_new(key)->on_card_reveal(card(0), room());
  };
  EXPECT_FALSE(answer("p012"));  // slots 1 and 4 are empty
  // Fills one of the two slots next to card 0, which is enough for the paint to act.
  board_place(cards_[2], 1);
  EXPECT_TRUE(answer("p012"));
  EXPECT_TRUE(answer("p017"));
  // One card stands in all the empty slots, since only their being taken matters here.
  auto filler = std::make_shared<JournalCard>("Z", nullptr);
  for (CardDataPtr& slot : room().board) {
    if (!slot) slot = filler;
  }
  EXPECT_FALSE(answer("p017"));  // no slot empty
  for (const char* key : {"p001", "p006", "p007", "p010"}) EXPECT_TRUE(answer(key)) << key;
}

// --- Saved cards ---

class PaintSavedTest : public PaintRowsTest {
 protected:
  // Every level is kept, so the exact lists compared below also prove that nothing else was
  // logged.
  PaintSavedTest() {
    engine::log_sink_set(
        [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
  }
  // The sink holds a pointer to this test, so it has to go before the test does.
  ~PaintSavedTest() override { engine::log_sink_set({}); }

  std::vector<std::string> logged;
};

TEST_F(PaintSavedTest, ACardWearingARetiredPaintComesBackUnpaintedAndSaysSo) {
  for (const char* retired : {"p005", "p024"}) {
    logged.clear();
    CardDataPtr card = card_painted(retired, 2);
    const CardDataPtr read = CardData::from_dict(CardData::to_dict(*card));
    ASSERT_TRUE(read) << retired;
    EXPECT_EQ(read->paint, nullptr) << retired;
    EXPECT_EQ(read->money_payout, 2) << retired;
    EXPECT_EQ(logged,
              (std::vector<std::string>{"[paint_data] " + std::string(retired) + " not found"}));
  }
}

// Each paint acted once when it was put on, before the save. If loading ran on_add again, the gold
// leaf's card would read 1 + 3 + 3 = 7 instead of 4.
TEST_F(PaintSavedTest, ARunReadBackKeepsItsPaintsWithoutPuttingThemOnAgain) {
  run().deck = {card_painted("p002", 1), card_painted("p005", 1), card_painted("p008", 1)};
  run().save();
  // Emptied so that the cards checked below can only come from the saved run.
  run().deck.clear();
  ASSERT_TRUE(run().game_load());
  ASSERT_EQ(run().deck.size(), 3u);
  ASSERT_TRUE(run().deck[0]->paint);
  EXPECT_EQ(run().deck[0]->paint->key, "p002");
  EXPECT_EQ(run().deck[0]->money_payout, 4);  // 1 and the gold leaf's 3, once
  EXPECT_EQ(run().deck[1]->paint, nullptr);
  // The retired paint is gone, but the lasting change it made to the card was saved with the card
  // itself.
  EXPECT_EQ(run().deck[1]->placement, CardData::Placement::CENTER);
  EXPECT_EQ(run().deck[2]->back, 1);
  EXPECT_EQ(logged, (std::vector<std::string>{"[paint_data] p005 not found"}));
}

}  // namespace
