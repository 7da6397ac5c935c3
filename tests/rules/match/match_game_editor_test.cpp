// The developer keys of editor builds in the match room: key 7 deals a test pair onto two
// empty positions as the board services deal, key 8 gives the run a random hat.
#include <gtest/gtest.h>

#include <set>

#include "match_fixture.h"
#include "rules/content/content_enums.h"
#include "rules/content/game_data.h"
#include "rules/run/player_run.h"

namespace {

using MatchEditorKeysTest = MatchGameTest;

TEST_F(MatchEditorKeysTest, KeySevenDealsTheTestPairOntoTwoDistinctEmptyPositions) {
  struct Case {
    std::string deck;  // what the wave deals (one card a position)
    bool dealt;
  };
  const std::vector<Case> cases = {
      {"AB", true},                 // fourteen empty positions
      {"AABBCCDDEEFFGGH", false},   // one empty position: the pair does not fit
      {"AABBCCDDEEFFGGHH", false},  // a full board
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    game_.reset();
    run().deck.clear();
    looks_ = RecordingLooks{};
    deck_set(c.deck);
    start();
    const std::size_t deck_before = run().deck.size();
    std::set<int> empty_before;
    for (int i = 0; i < MatchGame::BOARD_SIZE; ++i)
      if (!room().board[static_cast<std::size_t>(i)]) empty_before.insert(i);
    journal_.clear();
    room().editor_card_pair_add();
    settle();
    std::vector<CardDataPtr> pair;
    for (const CardDataPtr& card : run().deck)
      if (card->key == "c004") pair.push_back(card);
    if (!c.dealt) {
      EXPECT_EQ(run().deck.size(), deck_before);
      EXPECT_TRUE(pair.empty());
      continue;
    }
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_NE(pair[0]->board_i, pair[1]->board_i);
    for (const CardDataPtr& card : pair) {
      const int i = card->board_i;
      ASSERT_TRUE(empty_before.contains(i)) << i;
      EXPECT_EQ(room().board[static_cast<std::size_t>(i)], card);
      EXPECT_FALSE(card->revealed);
      EXPECT_NE(
          std::find(looks_.calls.begin(), looks_.calls.end(), "deal c004 " + std::to_string(i)),
          looks_.calls.end());
    }
    // A dealt pair plays as any pair: the player matches it.
    press(pair[0]);
    press(pair[1]);
    EXPECT_EQ(room().match_number, 1);
  }
}

TEST_F(MatchEditorKeysTest, KeyEightGivesTheRunARandomHatAndDropsItOnTheStack) {
  deck_set("AABB");
  start();
  std::vector<std::string> dropped;
  room().animation_hat_add.connect([&](HatData& hat) { dropped.push_back(hat.key); });
  for (int k = 0; k < 5; ++k) room().editor_hat_add();
  ASSERT_EQ(run().hats.size(), 5u);
  ASSERT_EQ(dropped.size(), 5u);
  for (std::size_t k = 0; k < dropped.size(); ++k) {
    EXPECT_EQ(run().hats[k]->key, dropped[k]);
    const HatData* definition = game_data().hat_defs.get(dropped[k]);
    ASSERT_TRUE(definition) << dropped[k];
    EXPECT_NE(definition->spawn, Spawn::DISABLED) << dropped[k];
  }
  // The round's own draws are not disturbed, and play goes on.
  EXPECT_FALSE(room().busy());
  press_key("A");
  press_key("A");
  EXPECT_EQ(room().match_number, 1);
}

}  // namespace
