// Where the deck viewer puts its cards and when each one's entrance begins.
#include "screens/deck/deck_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "views/cards/card_layout.h"

namespace {

// Checks the deck viewer's positions for several card counts and widths, using the layout's own
// constants so that the checks hold if the padding or step changes. deck_layout returns the column
// count, one position per card in reading order, and the size of the content. The entrance delay
// depends on the card's index alone.
TEST(DeckLayout, RowsHoldAsManyCardsAsTheWidthAllowsAndEachRowIsCentred) {
  struct Case {
    int count;
    float width;
    int columns;
    int rows;
  };
  // 40 cards in columns of 6 need 7 rows, the last with 4 cards. A width of 100 still gets one
  // column, and an empty deck reports its 6 columns but has no rows.
  for (const Case& c : {Case{0, 1920.0f, 6, 0}, Case{1, 1920.0f, 6, 1}, Case{6, 1920.0f, 6, 1},
                        Case{7, 1920.0f, 6, 2}, Case{40, 1920.0f, 6, 7}, Case{3, 100.0f, 1, 3},
                        Case{9, 2400.0f, 8, 2}}) {
    SCOPED_TRACE(testing::Message() << c.count << " cards, " << c.width << " px");
    const DeckLayout layout = deck_layout(c.count, c.width);
    EXPECT_EQ(layout.columns, c.columns);
    ASSERT_EQ(static_cast<int>(layout.positions.size()), c.count);
    // With no rows the height is just the top and bottom padding.
    EXPECT_FLOAT_EQ(layout.content_size.y, 2 * kDeckPadding + c.rows * kDeckCardStep.y);
    for (int i = 0; i < c.count; ++i) {
      // Every row is centred: its first and last cards are as far from the edges.
      const int row = i / c.columns;
      const int first = row * c.columns;
      // The last row may be short: for 7 cards in 6 columns, row 1 starts at 6 and ends at min(7,
      // 12) - 1 = 6.
      const int last = std::min(c.count, first + c.columns) - 1;
      const float left = layout.positions[first].x;
      // A position is the card's left edge, so the card's width is added to find the gap on the
      // right.
      const float right = c.width - (layout.positions[last].x + CardLayout::kSize.x);
      EXPECT_NEAR(left, right, 0.01f);
      EXPECT_FLOAT_EQ(layout.positions[i].y, layout.positions[first].y);
      if (i > first) {
        EXPECT_FLOAT_EQ(layout.positions[i].x - layout.positions[i - 1].x, kDeckCardStep.x);
      }
    }
  }
}

TEST(DeckLayout, RowsFollowEachOtherDownTheArea) {
  const DeckLayout layout = deck_layout(13, 1920.0f);
  // With 6 columns, cards 0, 6 and 12 each begin a row.
  EXPECT_FLOAT_EQ(layout.positions[6].y - layout.positions[0].y, kDeckCardStep.y);
  EXPECT_FLOAT_EQ(layout.positions[12].y - layout.positions[6].y, kDeckCardStep.y);
  EXPECT_GT(layout.positions[0].y, kDeckPadding - 0.01f);
}

TEST(DeckLayout, EachCardsEntranceStartsALittleAfterThePreviousOnes) {
  EXPECT_DOUBLE_EQ(deck_card_delay(0), 0.0);
  EXPECT_DOUBLE_EQ(deck_card_delay(1), 0.02);
  EXPECT_NEAR(deck_card_delay(49), 0.98, 1e-12);
}

}  // namespace
