// The named slot groups of the board hold exactly their slots, and nothing off the board.
#include "rules/cards/board_slots.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Scans two slots past either end of the board's 0 to 15, so a group that wrongly held -1 or 16
// would show. The result is ascending, and expected lists must be too.
std::vector<int> slots_of(const SlotSet& set) {
  std::vector<int> slots;
  for (int slot = -2; slot < 18; ++slot) {
    if (set.contains(slot)) slots.push_back(slot);
  }
  return slots;
}

TEST(BoardSlots, EachGroupHoldsExactlyItsSlots) {
  struct Case {
    const char* name;
    SlotSet set;
    std::vector<int> slots;
  };
  const std::vector<Case> cases = {
      {"corners", board_slots::corners, {0, 3, 12, 15}},
      {"centre", board_slots::centre, {5, 6, 9, 10}},
      {"top row", board_slots::top_row, {0, 1, 2, 3}},
      {"lower two rows", board_slots::lower_two_rows, {8, 9, 10, 11, 12, 13, 14, 15}},
      {"pizza skips", board_slots::pizza_skips, {4, 5, 9, 10}},
  };
  for (const Case& c : cases) EXPECT_EQ(slots_of(c.set), c.slots) << c.name;
}

TEST(BoardSlots, SlotsOffTheBoardBelongToNoGroup) {
  // 40 lies beyond the scan; it is here to show that a far-off slot leaves the others undisturbed,
  // with 7 alone remaining.
  const SlotSet odd{-1, 16, 40, 7};
  EXPECT_EQ(slots_of(odd), std::vector<int>{7});
  EXPECT_FALSE(board_slots::corners.contains(-1));
}

}  // namespace
