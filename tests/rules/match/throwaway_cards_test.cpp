// The throwaway cards' effects in the match room: the fruit fly's match costs experience, the
// tin can's match scrambles the board.
#include <gtest/gtest.h>

#include "match_fixture.h"
#include "rules/run/player_run.h"

namespace {

void deck_add(PlayerRun& run, const std::string& key, int count) {
  for (int i = 0; i < count; ++i) {
    CardDataPtr card = CardData::from_key(key);
    ASSERT_TRUE(card);
    run.deck.push_back(card);
  }
}

TEST_F(MatchGameTest, EachFruitFlyOfAMatchTakesAHundredExperienceBeforeTheMatchsOwn) {
  deck_add(run(), "c903", 2);
  deck_set("AB");
  start();
  press_key("c903");
  press_key("c903");
  // 2 reveals, then -100 per fly (held at 0), then 100 + 160 + 50.
  EXPECT_EQ(room().xp, 310);
}

TEST_F(MatchGameTest, EachTinCanOfAMatchSwapsTwoFaceDownCardsAfterIt) {
  deck_add(run(), "c902", 2);
  deck_set("ABCDEF");
  start();
  press_key("c902");
  press_key("c902");
  Journal moves;
  for (const std::string& call : looks_.calls)
    if (call.rfind("move ", 0) == 0) moves.push_back(call);
  EXPECT_EQ(moves.size(), 4u);  // two swaps of two cards
  for (int i = 0; i < MatchGame::BOARD_SIZE; ++i) {
    const CardDataPtr& card = room().board[static_cast<std::size_t>(i)];
    if (!card) continue;
    EXPECT_NE(card->key, "c902");
    EXPECT_FALSE(card->revealed);
    EXPECT_EQ(card->board_i, i);
  }
}

}  // namespace
