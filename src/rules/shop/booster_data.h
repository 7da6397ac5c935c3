// BoosterData: one booster pack of the shop.
//
// The shop makes one record per booster slot, hands it a generator of its own and a budget,
// and `budget_setup` spends that budget on the pack's rarity, paint, card types, size and
// price. Nothing about the pack's cards is decided then: `cards_generate` draws its card sets
// only when the pack is opened, from the pack's own generator, whose seed and state are saved
// with the pack, so a pack opened again after a resume draws the same sets. A card set is as
// many equal, fresh cards as a match needs. The record is shared by reference between the
// shop, the pack's view and the opening overlay.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/io/json_fwd.h"
#include "rules/content/card_list.h"
#include "rules/content/content_enums.h"
#include "rules/core/money.h"

class BoosterData;
using BoosterDataPtr = std::shared_ptr<BoosterData>;

class BoosterData {
 public:
  using CardSets = std::vector<CardList>;
  using Weights = std::array<int, RARITY_COUNT>;  // by Rarity, COMMON to TRASH

  // Card weights of a COMMON pack and of an UNCOMMON pack, and paint weights of painted
  // cards; a weight of 0 keeps a definition out of the pool.
  static constexpr Weights weights_common{3, 1, 0, 0, 0};
  static constexpr Weights weights_uncommon{0, 3, 1, 0, 0};
  static constexpr Weights weights_paint{6, 2, 1, 0, 0};

  // --- Setting the pack up ---
  // Spends the budget `b` on the pack, every draw from `rng`; returns what was left. Called
  // once, right after the shop gave the record its generator.
  Money budget_setup(Money b);

  // --- Opening the pack ---
  // Draws the pack's sets (mixed when it has two types), then paints them. Advances the
  // generator, so the shop saves the pack before it opens it.
  CardSets cards_generate();
  // No type or one type: one pool, every key drawn once at most.
  CardSets cards_random_without_mixed_types();
  // Two types: one pool per type, at least one set of each type when it can.
  CardSets cards_random_with_mixed_types();

  // --- Saved form (the shop's saved state) ---
  static engine::Json to_dict(const BoosterData& booster_data);
  // A new record from its saved form; missing or mistyped entries give the defaults.
  static BoosterDataPtr from_dict(const engine::Json& dict);

  // --- Fields ---
  engine::RandomNumberGenerator rng;   // the pack's own; every choice is drawn from it
  Money budget = 0;                    // what the setup spent of the budget it was given
  Money price = 0;                     // in cat snacks
  int count = 4;                       // card sets the pack yields
  Rarity rarity = Rarity::COMMON;      // COMMON or UNCOMMON
  bool purchased = false;              // set by the shop
  bool cards_taken = false;            // one set taken or the pack dismissed; set by the shop
  std::vector<std::string> type_keys;  // none (any type), one or two
  int painted = 0;                     // painted cards per set: 0 or 1

 private:
  // The card weights of this pack's rarity.
  const Weights& card_weights() const;
  // A paint drawn by weight for the last `painted` cards of each set, its on_add run.
  void sets_paint(CardSets& sets);
};
