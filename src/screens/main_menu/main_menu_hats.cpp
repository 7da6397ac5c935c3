/*
 * Builds the hat key list by putting the cat's own hat first, then walking a shuffled copy of the
 * registry's keys and keeping those that pass the filter, until four are taken or the keys run
 * out.
 */
#include "screens/main_menu/main_menu_hats.h"

#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/utils.h"

std::vector<std::string> main_menu_hat_keys(const GameData& data, const CatData& cat,
                                            const std::function<bool(const std::string&)>& unlocked,
                                            engine::RandomNumberGenerator& rng) {
  std::vector<std::string> keys;
  if (cat.hat) keys.push_back(cat.hat->key);
  std::vector<std::string> order = data.hat_defs.keys();
  Utils::array_shuffle_rng(order, rng);
  int taken = 0;
  for (const std::string& key : order) {
    if (taken == kMainMenuHatsDrawn) break;
    const HatData* hat = data.hat_defs.get(key);
    // An empty unlocked function counts every hat as locked, which leaves just the starting hat.
    if (!hat || hat->spawn == Spawn::DISABLED || !(unlocked && unlocked(key))) continue;
    keys.push_back(key);
    ++taken;
  }
  return keys;
}
