// Drawing a booster pack's card sets when it is opened, and painting them.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/game_data.h"
#include "rules/content/paint_data.h"
#include "rules/content/utils.h"
#include "rules/shop/booster_data.h"

namespace {

// Keys and their weights, drawn from with removal.
struct Pool {
  std::string type_key;  // for the mixed draw's messages
  std::vector<std::string> keys;
  std::vector<int> weights;
};

int weight_of(const BoosterData::Weights& weights, Rarity rarity) {
  const int index = static_cast<int>(rarity);
  return index >= 0 && index < RARITY_COUNT ? weights[static_cast<std::size_t>(index)] : 0;
}

bool has(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

// The weight of a card in a pack of these weights: 0 when it may not be drawn at all
// (spawn disabled, not unlocked when the run began, or a weight of 0).
int card_pool_weight(const CardData& card, const BoosterData::Weights& weights) {
  if (card.spawn == Spawn::DISABLED) return 0;
  if (!content_run().card_unlocked(card.key)) return 0;
  return weight_of(weights, card.rarity);
}

// A set: as many fresh cards of the key as a match needs.
CardList card_set_make(const std::string& key) {
  CardList set;
  for (int i = 0; i < content_run().cards_per_match(); ++i) {
    if (CardDataPtr card = CardData::from_key(key)) set.push_back(std::move(card));
  }
  return set;
}

void draw_into(Pool& pool, engine::RandomNumberGenerator& rng, BoosterData::CardSets& sets) {
  sets.push_back(card_set_make(Utils::rng_get_key_with_weight(pool.keys, pool.weights, rng, true)));
}

void exhausted_log(std::size_t made, int count) {
  engine::log_error("[booster] exhausted all pools after generated " + std::to_string(made) + "/" +
                    std::to_string(count) + " set of tiles");
}

void pool_short_log(const std::string& type_key) {
  engine::log_error("[booster] " + type_key + " pool not big enough");
}

}  // namespace

BoosterData::CardSets BoosterData::cards_generate() {
  CardSets sets =
      type_keys.size() >= 2 ? cards_random_with_mixed_types() : cards_random_without_mixed_types();
  if (painted > 0) sets_paint(sets);
  return sets;
}

BoosterData::CardSets BoosterData::cards_random_without_mixed_types() {
  Pool pool;
  for (const auto& entry : game_data().card_defs) {
    const CardData& card = *entry.prototype;
    const int weight = card_pool_weight(card, card_weights());
    if (weight <= 0) continue;
    if (type_keys.size() == 1 && !has(card.types, type_keys.front())) continue;
    pool.keys.push_back(entry.key);
    pool.weights.push_back(weight);
  }

  CardSets sets;
  for (int i = 0; i < count && !pool.keys.empty(); ++i) draw_into(pool, rng, sets);
  if (static_cast<int>(sets.size()) < count) exhausted_log(sets.size(), count);
  return sets;
}

BoosterData::CardSets BoosterData::cards_random_with_mixed_types() {
  std::vector<Pool> pools;
  for (const auto& type_key : type_keys) pools.push_back(Pool{type_key, {}, {}});
  for (const auto& entry : game_data().card_defs) {
    const CardData& card = *entry.prototype;
    const int weight = card_pool_weight(card, card_weights());
    if (weight <= 0) continue;
    // Into the pool of the first of its own types that the pack has, and no other.
    for (const auto& type : card.types) {
      auto pool = std::find_if(pools.begin(), pools.end(),
                               [&](const Pool& candidate) { return candidate.type_key == type; });
      if (pool == pools.end()) continue;
      pool->keys.push_back(entry.key);
      pool->weights.push_back(weight);
      break;
    }
  }

  CardSets sets;
  // One set of each type first, when it can.
  for (Pool& pool : pools) {
    if (pool.keys.empty()) {
      pool_short_log(pool.type_key);
    } else {
      draw_into(pool, rng, sets);
    }
  }
  while (static_cast<int>(sets.size()) < count && !pools.empty()) {
    const auto index =
        static_cast<std::size_t>(rng.randi_range(0, static_cast<std::int64_t>(pools.size()) - 1));
    if (pools[index].keys.empty()) {
      pool_short_log(pools[index].type_key);
      pools.erase(pools.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
      draw_into(pools[index], rng, sets);
    }
  }

  Utils::array_shuffle_rng(sets, rng);
  if (static_cast<int>(sets.size()) > count) sets.resize(static_cast<std::size_t>(count));
  if (static_cast<int>(sets.size()) < count) exhausted_log(sets.size(), count);
  return sets;
}

void BoosterData::sets_paint(CardSets& sets) {
  Pool pool;
  for (const auto& entry : game_data().paint_defs) {
    const PaintData& paint = *entry.prototype;
    if (paint.spawn == Spawn::DISABLED) continue;
    const int weight = weight_of(weights_paint, paint.rarity);
    if (weight <= 0) continue;
    pool.keys.push_back(entry.key);
    pool.weights.push_back(weight);
  }
  if (pool.keys.empty()) return;

  for (CardList& set : sets) {
    // The last card of the set first; two sets may get the same paint.
    for (std::size_t i = 0; i < static_cast<std::size_t>(painted) && i < set.size(); ++i) {
      CardData& card = *set[set.size() - 1 - i];
      card.paint =
          PaintData::from_key(Utils::rng_get_key_with_weight(pool.keys, pool.weights, rng));
      if (card.paint) card.paint->on_add(card);
    }
  }
}
