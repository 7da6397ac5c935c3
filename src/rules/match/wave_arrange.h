// Arranging one wave of the deal: which card of the wave lands on which board position.
//
// The wave is shuffled with the board generator; cards with placement flags then take, one
// by one, a random position of those still allowed to them, the most constrained first (ties
// in shuffled order); every other card fills the free positions. The generator is drawn for
// the shuffle and once per card placed by its flags, in that order.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/random.h"
#include "rules/content/card_list.h"

// For a wave whose k-th card has the flags placements[k] (CardData::Placement): entry p of the
// result is the index of the card that lands on position p. A wave has at most 16 cards.
//
// Cards without flags, and cards left no allowed position (an empty mask at the start, or
// every allowed position taken by a card placed before them), fill the free positions from
// position 0 upward, the last of them to go unplaced taking the first free position.
std::vector<std::size_t> wave_positions(const std::vector<int>& placements,
                                        engine::RandomNumberGenerator& rng);

// The wave in position order: its k-th card belongs on position k.
CardList board_shuffle_with_placements(const CardList& wave, engine::RandomNumberGenerator& rng);
