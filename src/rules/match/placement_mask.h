// Placement masks: the board positions a card of a wave may be dealt to, as 16 bits (bit i
// for position i, row i / 4 from the top, column i % 4 from the left).
//
// A wave of n cards fills positions 0 to n - 1, so its cards start from the n lowest bits.
// Each placement flag of the card that is set without its opposite narrows that; a flag set
// together with its opposite narrows nothing, and flags of different pairs narrow each other.
#pragma once

#include <cstddef>
#include <cstdint>

using PlacementMask = std::uint16_t;

inline constexpr std::size_t BOARD_POSITIONS = 16;

inline constexpr PlacementMask MASK_CORNER = 36873;  // 0, 3, 12, 15
inline constexpr PlacementMask MASK_CENTER = 1632;   // 5, 6, 9, 10
inline constexpr PlacementMask MASK_LEFT = 13107;    // the two left columns
inline constexpr PlacementMask MASK_RIGHT = 52428;   // the two right columns
inline constexpr PlacementMask MASK_TOP = 255;       // the two top rows
inline constexpr PlacementMask MASK_BOTTOM = 65280;  // the two bottom rows

// The n lowest positions (all 16 from n = 16 on).
PlacementMask placement_mask_base(std::size_t wave_size);
// Where a card with `placement` flags (CardData::Placement) may land in a wave of n cards;
// 0 when nowhere.
PlacementMask placement_mask(int placement, std::size_t wave_size);
// The number of positions in the mask.
int placement_mask_count(PlacementMask mask);
// The k-th position of the mask counted from position 0 upward (k below the count).
std::size_t placement_mask_position(PlacementMask mask, int k);
