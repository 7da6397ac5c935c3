// The dealing order of a round: the run's deck shuffled with the board generator, cut into
// waves of at most 16 cards and each wave arranged by position.
//
// With more than 16 cards and dealing in sets, the waves are built from pairs (two cards of
// one key, whatever the run's set size), so every full wave holds eight whole pairs and the
// odd card of every key comes last. Every wave but the last holds exactly 16 cards, so the
// order stays aligned with a deal of 16 at a time. The generator is drawn for the shuffle of
// the deck, then for each wave its own draws (see wave_arrange.h).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "rules/content/card_list.h"

// `order` (indices of cards whose keys are `keys`) walked so that pairs come first: each card
// that meets a card of its key waiting is put after it; the cards still waiting at the end,
// one per key with an odd count, follow in the order in which they were met.
std::vector<std::size_t> pairs_then_odd_cards(const std::vector<std::size_t>& order,
                                              const std::vector<std::string>& keys);

// For a deck whose k-th card has key keys[k] and flags placements[k]: the deck indices in
// dealing order.
std::vector<std::size_t> deal_order(const std::vector<std::string>& keys,
                                    const std::vector<int>& placements, bool deal_cards_in_sets,
                                    engine::RandomNumberGenerator& rng);

// The deck's cards in dealing order; the deck itself is not reordered.
CardList deck_shuffle(const CardList& deck, bool deal_cards_in_sets,
                      engine::RandomNumberGenerator& rng);
