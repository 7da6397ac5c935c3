// Board slots: the named groups of the 16 slots that card effects look at.
//
// The board is 4 by 4, its slots numbered row by row from the top left: slot i lies in row
// i / 4 (0 at the top) and column i % 4 (0 at the left). A card off the board has slot -1,
// which belongs to no group.
#pragma once

#include <cstdint>
#include <initializer_list>

class SlotSet {
 public:
  constexpr SlotSet(std::initializer_list<int> slots) {
    for (int slot : slots) bits_ |= bit(slot);
  }

  // False for any slot off the board.
  constexpr bool contains(int slot) const { return (bits_ & bit(slot)) != 0; }

 private:
  static constexpr std::uint32_t bit(int slot) {
    return slot >= 0 && slot < 16 ? std::uint32_t{1} << slot : 0;
  }

  std::uint32_t bits_ = 0;
};

namespace board_slots {

inline constexpr SlotSet corners{0, 3, 12, 15};
inline constexpr SlotSet centre{5, 6, 9, 10};
inline constexpr SlotSet top_row{0, 1, 2, 3};
// Slot 8 and up.
inline constexpr SlotSet lower_two_rows{8, 9, 10, 11, 12, 13, 14, 15};
// The slots the pizza leaves out: the left pair of the second row and the middle pair of the
// third, which is not quite the centre.
inline constexpr SlotSet pizza_skips{4, 5, 9, 10};

}  // namespace board_slots
