// PlayerProfile: card types, condition unlocks and the unlock checks of a new run.
#include "rules/content/card_data.h"
#include "rules/content/content_enums.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/profile/player_profile.h"
#include "rules/profile/unlock_rule.h"

namespace {

// Asks each waiting definition, last first, and unlocks those whose condition is met.
template <class Definition>
void locked_poll(std::vector<Definition*>& locked, PlayerProfile& profile, UnlockEvent event,
                 MatchGame* game, Shop* shop) {
  // Walks from the back because an unlock erases entry `i`: only entries after it move, and those
  // have already been asked. With 5 waiting and number 3 erased, number 4 slides into its place
  // and the loop goes on with 2, so none is skipped.
  for (std::size_t i = locked.size(); i-- > 0;) {
    Definition* definition = locked[i];
    if (!definition->condition_unlock_event(event, game, shop)) continue;
    // The entry leaves the list before the profile records the unlock, so later events no longer
    // ask this definition.
    locked.erase(locked.begin() + static_cast<std::ptrdiff_t>(i));
    profile.condition_unlock(definition->key);
  }
}

// Collects the definitions with the CONDITION flag whose key is absent from the map, in registry
// order. Only the key's presence counts, not its bool, so the caller must pass a map of met
// conditions alone.
template <class Definition>
std::vector<Definition*> locked_derive(const DefinitionMap<Definition>& defs,
                                       const OrderedMap<bool>& condition_unlocks) {
  std::vector<Definition*> locked;
  for (const auto& entry : defs) {
    if ((entry.prototype->unlock & Unlock::CONDITION) == 0) continue;
    if (condition_unlocks.contains(entry.key)) continue;
    // The list borrows the registry's prototype and owns nothing: it is usable only as long as the
    // registry keeps that object.
    locked.push_back(entry.prototype.get());
  }
  return locked;
}

}  // namespace

// A key the registry lacks counts as locked, and a condition never recorded counts as not met.
bool PlayerProfile::card_unlock_check(const std::string& card_key) const {
  const CardData* card = game_data().card_defs.get(card_key);
  if (!card) return false;
  return unlock_rule_passes(card->unlock, condition_unlocks.value_or(card_key, false), card->types,
                            type_unlocks);
}

bool PlayerProfile::hat_unlock_check(const std::string& hat_key) const {
  const HatData* hat = game_data().hat_defs.get(hat_key);
  if (!hat) return false;
  return unlock_rule_passes(hat->unlock, condition_unlocks.value_or(hat_key, false), hat->types,
                            type_unlocks);
}

bool PlayerProfile::type_unlocked(const std::string& type_key) const {
  return type_unlocks.value_or(type_key, false);
}

std::vector<std::string> PlayerProfile::type_unlock_keys() const {
  std::vector<std::string> keys;
  for (const auto& [type, unlocked] : type_unlocks) {
    if (unlocked) keys.push_back(type);
  }
  return keys;
}

void PlayerProfile::type_unlock(const std::string& type_key) {
  type_unlocks[type_key] = true;
  notification_add(type_key);
}

// Records the unlock but leaves the waiting lists alone; taking the definition off its list is
// done by `locked_poll`.
void PlayerProfile::condition_unlock(const std::string& key) {
  condition_unlocks[key] = true;
  discovery_set(key);
  queue_save();
  notification_add(key);
}

void PlayerProfile::condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* shop) {
  locked_poll(cards_locked_, *this, event, game, shop);
  locked_poll(hats_locked_, *this, event, game, shop);
}

// Rebuilds both lists from `condition_unlocks`, so it must run again after that map is replaced,
// or polling would work from stale lists.
void PlayerProfile::locked_lists_derive() {
  // A key recorded with false has not met its condition: it waits again.
  OrderedMap<bool> met;
  for (const auto& [key, unlocked] : condition_unlocks) {
    if (unlocked) met[key] = true;
  }
  cards_locked_ = locked_derive(game_data().card_defs, met);
  hats_locked_ = locked_derive(game_data().hat_defs, met);
}
