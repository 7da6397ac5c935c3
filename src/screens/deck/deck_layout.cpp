/*
 * Turns a card count and an area width into top-left positions for a grid of centred rows, and the
 * size the scrolling area needs.
 */
#include "screens/deck/deck_layout.h"

#include <algorithm>
#include <cmath>

#include "views/cards/card_layout.h"

DeckLayout deck_layout(int count, float area_width) {
  DeckLayout layout;
  const float usable = area_width - 2.0f * kDeckPadding;
  // A width of 1000 leaves 880, or 3 columns; 7 cards then take 3 rows, and the last card, alone
  // in its row, gets x = 370 + 30 = 400.
  layout.columns = std::max(1, static_cast<int>(std::floor(usable / kDeckCardStep.x)));
  const int shown = std::max(count, 0);
  const int rows = (shown + layout.columns - 1) / layout.columns;
  const float inset_x = (kDeckCardStep.x - CardLayout::kSize.x) / 2.0f;
  const float inset_y = (kDeckCardStep.y - CardLayout::kSize.y) / 2.0f;
  layout.positions.reserve(shown);
  for (int i = 0; i < shown; ++i) {
    const int row = i / layout.columns;
    const int in_row = std::min(layout.columns, shown - row * layout.columns);
    const float row_left = (area_width - in_row * kDeckCardStep.x) / 2.0f;
    layout.positions.push_back({row_left + (i % layout.columns) * kDeckCardStep.x + inset_x,
                                kDeckPadding + row * kDeckCardStep.y + inset_y});
  }
  layout.content_size = {std::max(area_width, layout.columns * kDeckCardStep.x),
                         2.0f * kDeckPadding + rows * kDeckCardStep.y};
  return layout;
}
