/*
 * Turns a card's placement flags and the wave's size into a bit mask of allowed positions, then
 * lets a caller count those positions and look up one by rank. The functions keep no state; a
 * random choice is made by drawing k below the count and asking for the k-th position.
 */
#include "rules/match/placement_mask.h"

#include <bit>

#include "rules/content/card_data.h"

namespace {

// The mask of `flag` when it is set without `opposite`; every position otherwise.
PlacementMask flag_narrowing(int placement, int flag, int opposite, PlacementMask mask) {
  const bool alone = (placement & flag) != 0 && (placement & opposite) == 0;
  return alone ? mask : PlacementMask{0xFFFF};
}

}  // namespace

PlacementMask placement_mask_base(std::size_t wave_size) {
  if (wave_size >= BOARD_POSITIONS) return 0xFFFF;
  // For a wave of 5 the shift is 11 and leaves 0x1F, positions 0 to 4. The return above keeps the
  // unsigned subtraction from wrapping.
  return static_cast<PlacementMask>(0xFFFFu >> (BOARD_POSITIONS - wave_size));
}

PlacementMask placement_mask(int placement, std::size_t wave_size) {
  using Placement = CardData::Placement;
  PlacementMask mask = placement_mask_base(wave_size);
  // The result can be empty: CENTER in a wave of 5 has no position in common with 0 to 4.
  mask &= flag_narrowing(placement, Placement::CORNER, Placement::CENTER, MASK_CORNER);
  mask &= flag_narrowing(placement, Placement::CENTER, Placement::CORNER, MASK_CENTER);
  mask &= flag_narrowing(placement, Placement::LEFT, Placement::RIGHT, MASK_LEFT);
  mask &= flag_narrowing(placement, Placement::RIGHT, Placement::LEFT, MASK_RIGHT);
  mask &= flag_narrowing(placement, Placement::TOP, Placement::BOTTOM, MASK_TOP);
  mask &= flag_narrowing(placement, Placement::BOTTOM, Placement::TOP, MASK_BOTTOM);
  return mask;
}

int placement_mask_count(PlacementMask mask) {
  return std::popcount(mask);
}

std::size_t placement_mask_position(PlacementMask mask, int k) {
  for (std::size_t position = 0; position < BOARD_POSITIONS; ++position) {
    if ((mask & (1u << position)) == 0) continue;
    if (k == 0) return position;
    --k;
  }
  // Reached when the mask has k or fewer positions; the value is one past the last position.
  return BOARD_POSITIONS;
}
