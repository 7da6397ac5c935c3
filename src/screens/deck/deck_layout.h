// Where the deck viewer puts its cards: rows of as many cards as the area's width holds, each
// row centred, from the top down; and when each card's entrance begins.
#pragma once

#include <vector>

#include "engine/core/math2d.h"

struct DeckLayout {
  int columns = 1;
  std::vector<engine::Vec2> positions;  // each card's top left, in the card area
  engine::Vec2 content_size;            // what the card area needs (it scrolls when taller)
};

// One card's place: the card (200 by 300) with room for its view drawn larger than itself.
inline constexpr engine::Vec2 kDeckCardStep{260.0f, 380.0f};
inline constexpr float kDeckPadding = 60.0f;  // around the rows
inline constexpr double kDeckCardStagger = 0.02;

// `count` cards in an area `area_width` wide; at least one card per row.
DeckLayout deck_layout(int count, float area_width);

// The entrance of the card shown for entry `index` of the list waits this long.
inline double deck_card_delay(int index) {
  return kDeckCardStagger * index;
}
