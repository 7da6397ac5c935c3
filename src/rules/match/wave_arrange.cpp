/*
 * Decides which card of a wave lands where, working on indexes so that the cards themselves are
 * touched just to read their flags and build the result. Flagged cards are sorted by how few
 * positions they may take and then draw one each, which removes it from the masks of those still
 * to come. The rest fill the gaps. Results depend on the order of the generator's draws, so that
 * order must stay.
 */
#include "rules/match/wave_arrange.h"

#include <numeric>

#include "rules/content/card_data.h"
#include "rules/content/utils.h"
#include "rules/match/placement_mask.h"

namespace {

struct Placing {
  std::size_t card;    // index in the wave
  PlacementMask mask;  // positions still allowed
};

// Fewest allowed positions first; a card goes before the first entry with strictly more, so
// equal counts keep the shuffled order. Counts are not updated as cards are placed.
void placing_insert(std::vector<Placing>& placings, Placing placing) {
  const int count = placement_mask_count(placing.mask);
  auto at = placings.begin();
  while (at != placings.end() && placement_mask_count(at->mask) <= count) ++at;
  placings.insert(at, placing);
}

}  // namespace

std::vector<std::size_t> wave_positions(const std::vector<int>& placements,
                                        engine::RandomNumberGenerator& rng) {
  const std::size_t n = placements.size();
  std::vector<std::size_t> shuffled(n);
  std::iota(shuffled.begin(), shuffled.end(), std::size_t{0});
  Utils::array_shuffle_rng(shuffled, rng);

  std::vector<std::size_t> unplaced;
  std::vector<Placing> placings;
  for (std::size_t card : shuffled) {
    const int flags = placements[card];
    const PlacementMask mask = flags == CardData::Placement::NONE ? 0 : placement_mask(flags, n);
    // An empty mask means no flags, or flags that fit nowhere in so small a wave.
    if (mask == 0)
      unplaced.push_back(card);
    else
      placing_insert(placings, {card, mask});
  }

  // Works as a marker because card indexes in a wave of at most 16 stop at 15.
  constexpr std::size_t EMPTY = BOARD_POSITIONS;
  std::vector<std::size_t> positions(n, EMPTY);
  for (std::size_t i = 0; i < placings.size(); ++i) {
    const Placing& placing = placings[i];
    // Earlier cards took all its positions. It must leave before the draw, whose range would
    // otherwise be 0 to -1.
    if (placing.mask == 0) {
      unplaced.push_back(placing.card);
      continue;
    }
    const auto k = static_cast<int>(rng.randi_range(0, placement_mask_count(placing.mask) - 1));
    const std::size_t position = placement_mask_position(placing.mask, k);
    // In bounds, since a mask holds no position at or above n.
    positions[position] = placing.card;
    const auto taken = static_cast<PlacementMask>(~(1u << position));
    for (std::size_t later = i + 1; later < placings.size(); ++later) placings[later].mask &= taken;
  }

  for (std::size_t& card : positions) {
    if (card != EMPTY) continue;
    // Cannot run dry: each card is either placed or in `unplaced`, so the gaps and the leftover
    // cards are equal in number.
    card = unplaced.back();
    unplaced.pop_back();
  }
  return positions;
}

CardList board_shuffle_with_placements(const CardList& wave, engine::RandomNumberGenerator& rng) {
  std::vector<int> placements;
  placements.reserve(wave.size());
  for (const auto& card : wave) placements.push_back(card->placement);
  CardList arranged;
  arranged.reserve(wave.size());
  for (std::size_t card : wave_positions(placements, rng)) arranged.push_back(wave[card]);
  return arranged;
}
