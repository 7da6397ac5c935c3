// Apple Party Hat: every fruit card of the deck gets +2 payout when the hat is won, and every fruit
// card that joins later gets the same.
#include "rules/content/card_bundle.h"
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"

namespace {

class ApplePartyHat : public HatData {
 public:
  ApplePartyHat() {
    types = {"t_fruit"};
    card_bundles = {CardBundle::from_type("t_fruit")};
    tooltip_type_icons = {"t_fruit"};
    lower_pos = {-4, 96};
    upper_pos = {-12, -40};
  }

  bool on_add() override {
    // The fruit already in the deck; what joins later is paid by on_card_add.
    cards_payout_add(cards_of_type(content_run().deck_cards(), "t_fruit"), 2, key);
    return false;
  }
  bool on_card_add(CardData& card_data) override {
    if (card_has_type(card_data, "t_fruit")) card_data.money_payout_add(2, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ApplePartyHat>("h003");

}  // namespace
