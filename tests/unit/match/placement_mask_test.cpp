// Where a card's placement flags allow it on the board, for full and partial waves.
#include <gtest/gtest.h>

#include "rules/content/card_data.h"
#include "rules/match/placement_mask.h"

namespace {

using Placement = CardData::Placement;

// Positions as a mask, for readable expectations.
PlacementMask positions(std::initializer_list<int> list) {
  unsigned mask = 0;
  // Position n is bit n, so positions 0 and 3 give 1 + 8 = 9.
  for (int position : list) mask |= 1u << position;
  return static_cast<PlacementMask>(mask);
}

// One call and the positions it must allow. An expected mask of 0 means that the card fits nowhere
// in the wave, which is a valid result.
struct MaskCase {
  const char* what;
  int placement;
  std::size_t wave_size;
  PlacementMask expected;
};

TEST(PlacementMaskTest, FlagsNarrowTheWave) {
  // Flags combine by intersection, and a wave of n cards keeps only positions 0 to n - 1. Corners
  // 0, 3, 12, 15 narrowed to the right columns leave 3 and 15, and the bottom rows then leave 15.
  // A wave of 6 ends at position 5, the only centre position it reaches. Opposite flags would
  // intersect to nothing, so such a pair is ignored instead and any other flag still counts.
  const MaskCase cases[] = {
      {"no flags: the wave's positions", Placement::NONE, 5, positions({0, 1, 2, 3, 4})},
      {"corners", Placement::CORNER, 16, positions({0, 3, 12, 15})},
      {"centre", Placement::CENTER, 16, positions({5, 6, 9, 10})},
      {"left columns", Placement::LEFT, 16, positions({0, 1, 4, 5, 8, 9, 12, 13})},
      {"right columns", Placement::RIGHT, 16, positions({2, 3, 6, 7, 10, 11, 14, 15})},
      {"top rows", Placement::TOP, 16, positions({0, 1, 2, 3, 4, 5, 6, 7})},
      {"bottom rows", Placement::BOTTOM, 16, positions({8, 9, 10, 11, 12, 13, 14, 15})},
      {"opposites cancel", Placement::CORNER | Placement::CENTER, 16, 0xFFFF},
      {"opposites cancel, other pairs still narrow",
       Placement::LEFT | Placement::RIGHT | Placement::TOP, 16,
       positions({0, 1, 2, 3, 4, 5, 6, 7})},
      {"corner and top", Placement::CORNER | Placement::TOP, 16, positions({0, 3})},
      {"left and bottom", Placement::LEFT | Placement::BOTTOM, 16, positions({8, 9, 12, 13})},
      {"corner, right and bottom", Placement::CORNER | Placement::RIGHT | Placement::BOTTOM, 16,
       positions({15})},
      {"corner in a wave of 2", Placement::CORNER, 2, positions({0})},
      {"centre in a wave of 2: nowhere", Placement::CENTER, 2, 0},
      {"centre in a wave of 6", Placement::CENTER, 6, positions({5})},
      {"bottom in a wave of 6: nowhere", Placement::BOTTOM, 6, 0},
  };
  for (const MaskCase& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(placement_mask(test.placement, test.wave_size), test.expected);
  }
}

// The second argument picks among the set bits, from the lowest, and is not itself a board
// position. With four corners set, index 1 gives position 3 and the last index, 3, gives position
// 15.
TEST(PlacementMaskTest, PositionsCountFromZeroUpward) {
  const PlacementMask corners = positions({0, 3, 12, 15});
  EXPECT_EQ(placement_mask_count(corners), 4);
  EXPECT_EQ(placement_mask_position(corners, 0), 0u);
  EXPECT_EQ(placement_mask_position(corners, 1), 3u);
  EXPECT_EQ(placement_mask_position(corners, 3), 15u);
}

}  // namespace
