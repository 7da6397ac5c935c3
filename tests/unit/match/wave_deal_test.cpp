// Dealing the next wave: positions in order, and what the deck counter shows after each card.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "rules/match/wave_deal.h"

namespace {

TEST(WaveDealTest, DealsUpToSixteenCardsCountingDownTheDeck) {
  struct Case {
    std::size_t deck_left;
    std::size_t wave;
    std::size_t first_left, last_left;
  };
  // A deck of 20: the first wave counts down from 19 to 4, the second from 3 to 0.
  const Case cases[] = {{20, 16, 19, 4}, {4, 4, 3, 0}, {16, 16, 15, 0}, {1, 1, 0, 0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.deck_left);
    const std::vector<CardDeal> deals = wave_deal_plan(test.deck_left);
    ASSERT_EQ(deals.size(), test.wave);
    for (std::size_t i = 0; i < deals.size(); ++i) EXPECT_EQ(deals[i].position, i);
    EXPECT_EQ(deals.front().left, test.first_left);
    EXPECT_EQ(deals.back().left, test.last_left);
  }
  EXPECT_TRUE(wave_deal_plan(0).empty());
}

TEST(WaveDealTest, FirstEmptyPosition) {
  std::array<std::shared_ptr<int>, 16> board;
  EXPECT_EQ(board_first_empty(board), 0);
  for (auto& entry : board) entry = std::make_shared<int>(1);
  EXPECT_EQ(board_first_empty(board), -1);
  board[9].reset();
  board[12].reset();
  EXPECT_EQ(board_first_empty(board), 9);
}

}  // namespace
