/*
 * Sorts the profile's flat list of notification strings into three key lists by prefix, then hands
 * the keys out one at a time. total grows with each key added and is left alone by popping, so it
 * stays usable as the end number of a counter. notifications_without() works on the plain list and
 * needs no queue.
 */
#include "screens/unlocks/unlock_queue.h"

#include <algorithm>

#include "rules/content/card_data.h"
#include "rules/content/content_enums.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"

namespace {

constexpr std::string_view kCatPrefix = "cat_";
constexpr std::string_view kTypePrefix = "t_";

// Keys of the definitions, in registry order, that `type` alone unlocks.
template <class Map>
void type_unlocks_append(const Map& defs, const std::string& type, std::vector<std::string>& out,
                         int& total) {
  for (const auto& entry : defs) {
    const auto& def = *entry.prototype;
    if (def.unlock != Unlock::TYPE) continue;
    // type is the whole entry including its "t_", so it matches only if the definition's types
    // carry the prefix too.
    if (std::find(def.types.begin(), def.types.end(), type) == def.types.end()) continue;
    out.push_back(entry.key);
    ++total;
  }
}

// Needs a non-empty list, which unlock_queue_pop() checks before each call.
std::string front_take(std::vector<std::string>& keys) {
  std::string key = std::move(keys.front());
  keys.erase(keys.begin());
  return key;
}

}  // namespace

UnlockQueue unlock_queue_make(const std::vector<std::string>& notifications, const GameData& data) {
  UnlockQueue queue;
  for (const std::string& entry : notifications) {
    // Has to be tested before 'c', which "cat_" also matches; the entry would otherwise land among
    // the cards.
    if (entry.starts_with(kCatPrefix)) {
      queue.cat_unlocks.push_back(entry.substr(kCatPrefix.size()));
      ++queue.total;
    } else if (entry.starts_with('c')) {
      queue.card_unlocks.push_back(entry);
      ++queue.total;
    } else if (entry.starts_with('h')) {
      queue.hat_unlocks.push_back(entry);
      ++queue.total;
    } else if (entry.starts_with(kTypePrefix)) {
      type_unlocks_append(data.card_defs, entry, queue.card_unlocks, queue.total);
      type_unlocks_append(data.hat_defs, entry, queue.hat_unlocks, queue.total);
    }
  }
  return queue;
}

std::optional<UnlockItem> unlock_queue_pop(UnlockQueue& queue) {
  if (!queue.cat_unlocks.empty()) return UnlockItem{UnlockKind::CAT, front_take(queue.cat_unlocks)};
  if (!queue.hat_unlocks.empty()) return UnlockItem{UnlockKind::HAT, front_take(queue.hat_unlocks)};
  if (!queue.card_unlocks.empty()) {
    return UnlockItem{UnlockKind::CARD, front_take(queue.card_unlocks)};
  }
  return std::nullopt;
}

// Removes every copy of key and leaves the list passed in as it was.
std::vector<std::string> notifications_without(const std::vector<std::string>& notifications,
                                               const std::string& key) {
  std::vector<std::string> kept = notifications;
  std::erase(kept, key);
  return kept;
}
