// CardBundle: a pool of card keys that an offered hat brings with it.
//
// A pool is described by card types, by named keys, or both, minus excluded keys. When the
// hat room rolls its offer it draws one key from each bundle of each offered hat; a set of
// cards of that key joins the deck when the hat is won. The draw favours common cards early
// in the run and lets rarer ones in as the levels rise.
#pragma once

#include <string>
#include <vector>

namespace engine {
class RandomNumberGenerator;
}

class CardBundle {
 public:
  // --- Builders, for hat definitions' constructors ---
  static CardBundle from_types(std::vector<std::string> type_keys,
                               std::vector<std::string> excludes = {});
  static CardBundle from_type(const std::string& type_key, std::vector<std::string> excludes = {});
  static CardBundle from_keys(std::vector<std::string> keys);
  static CardBundle from_key(const std::string& key);

  // One key drawn from the pool with `rng`, or "" when nothing in the pool may be drawn.
  std::string card_random(engine::RandomNumberGenerator& rng) const;

  // The weight of a rarity in the draw at a run level (COMMON to TRASH).
  static int rarity_weight(int rarity, int level);

  std::vector<std::string> type_keys;  // every card of one of these types may be drawn
  std::vector<std::string> includes;   // cards that may be drawn by name
  std::vector<std::string> excludes;   // cards that are never drawn
};
