/*
 * Describes pools of card keys and draws one key from a pool by weight. The draw fills two
 * parallel lists, first with keys found by type in the registry and then with the named ones, and
 * passes both to the weighted pick. Level and unlocks are read at each draw, so one bundle can
 * offer other cards later in a run.
 */
#include "rules/content/card_bundle.h"

#include <algorithm>

#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/game_data.h"
#include "rules/content/utils.h"

namespace {

bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

CardBundle CardBundle::from_types(std::vector<std::string> type_keys,
                                  std::vector<std::string> excludes) {
  CardBundle bundle;
  bundle.type_keys = std::move(type_keys);
  bundle.excludes = std::move(excludes);
  return bundle;
}

CardBundle CardBundle::from_type(const std::string& type_key, std::vector<std::string> excludes) {
  return from_types({type_key}, std::move(excludes));
}

CardBundle CardBundle::from_keys(std::vector<std::string> keys) {
  CardBundle bundle;
  bundle.includes = std::move(keys);
  return bundle;
}

CardBundle CardBundle::from_key(const std::string& key) {
  return from_keys({key});
}

// The weight belongs to a single card, not to its rarity as a whole: at level 3, three UNCOMMON
// cards together weigh as much as one COMMON card. EXOTIC and TRASH weigh 0 at every level, as
// does a rarity out of range.
int CardBundle::rarity_weight(int rarity, int level) {
  // COMMON, UNCOMMON, RARE, EXOTIC, TRASH: rarer cards come in as the levels rise.
  static const int kEarly[RARITY_COUNT] = {1, 0, 0, 0, 0};
  static const int kMiddle[RARITY_COUNT] = {3, 1, 0, 0, 0};
  static const int kLate[RARITY_COUNT] = {6, 2, 1, 0, 0};
  if (rarity < 0 || rarity >= RARITY_COUNT) return 0;
  if (level < 3) return kEarly[rarity];
  if (level < 5) return kMiddle[rarity];
  return kLate[rarity];
}

std::string CardBundle::card_random(engine::RandomNumberGenerator& rng) const {
  const ContentRun& run = content_run();
  const int level = run.level();
  const auto& card_defs = game_data().card_defs;
  std::vector<std::string> keys;
  std::vector<int> weights;

  if (!type_keys.empty()) {
    for (const auto& entry : card_defs) {
      const CardData& card = *entry.prototype;
      const int weight = rarity_weight(static_cast<int>(card.rarity), level);
      // Skipping weights of 0 keeps EXOTIC and TRASH cards from being found by type at any level.
      if (contains(excludes, entry.key) || !run.card_unlocked(entry.key) ||
          card.spawn == Spawn::DISABLED || weight <= 0) {
        continue;
      }
      // One shared type is enough, and a card with two of the listed types still enters once.
      const bool typed =
          std::any_of(card.types.begin(), card.types.end(),
                      [&](const std::string& type) { return contains(type_keys, type); });
      if (!typed) continue;
      keys.push_back(entry.key);
      weights.push_back(weight);
    }
  }
  // Named cards come in with their rarity's weight, even a weight of 0.
  for (const auto& key : includes) {
    // A name without a definition is passed over.
    const CardData* card = card_defs.get(key);
    if (!card || contains(excludes, key) || !run.card_unlocked(key) ||
        card->spawn == Spawn::DISABLED) {
      continue;
    }
    keys.push_back(key);
    weights.push_back(rarity_weight(static_cast<int>(card->rarity), level));
  }
  return Utils::rng_get_key_with_weight(keys, weights, rng);
}
