// Hourglass Stetson: taking an uncommon or rare card from a pack adds a turn per round for the rest
// of the run.
#include <algorithm>

#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/run/player_run.h"
#include "rules/shop/shop.h"

namespace {

class HourglassStetson : public HatData {
 public:
  HourglassStetson() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    lower_pos = {4, 84};
    upper_pos = {4, -60};
  }

  // Once per taking, however many of its cards are uncommon or rare.
  bool on_post_shop_cards_purchase(const CardList& new_card_data_list, Shop& shop) override {
    const bool scarce = std::any_of(
        new_card_data_list.begin(), new_card_data_list.end(), [](const CardDataPtr& card) {
          return card->rarity == Rarity::UNCOMMON || card->rarity == Rarity::RARE;
        });
    if (scarce) ++shop.run().turns;
    return scarce;
  }

  // Asked as a round starts, of the run's deck.
  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::ROUND_START &&
           deck_uncommon_or_rare_count(content_run().deck_cards()) >=
               4 * content_run().cards_per_match();
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<HourglassStetson>("h039");

}  // namespace
