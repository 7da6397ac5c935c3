// Magnifier Chef Hat: remembers the cards taken in the shop and identifies every deck card of those
// keys when the next round starts.
#include <algorithm>

#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class MagnifierChefHat : public HatData {
 public:
  MagnifierChefHat() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    keywords = {"k_identify"};
    lower_pos = {4, 90};
    upper_pos = {-4, -64};
  }

  // The keys are those of the cards taken in the shop since the last round began.
  bool on_shop_cards_purchase(const CardList& new_card_data_list, Shop& /*shop*/) override {
    for (const CardDataPtr& card : new_card_data_list) {
      if (std::find(card_keys_stored.begin(), card_keys_stored.end(), card->key) ==
          card_keys_stored.end())
        card_keys_stored.push_back(card->key);
    }
    return true;
  }

  bool on_match_game_start(MatchGame& /*game*/) override {
    if (card_keys_stored.empty()) return false;
    for (const CardDataPtr& card : content_run().deck_cards()) {
      if (std::find(card_keys_stored.begin(), card_keys_stored.end(), card->key) !=
          card_keys_stored.end())
        card->identify();
    }
    card_keys_stored.clear();
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MagnifierChefHat>("h060");

}  // namespace
