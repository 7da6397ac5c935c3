// Apple Party Hat: every fruit card of the deck gets +2 payout when the hat is won, and every fruit
// card that joins later gets the same.
#include "rules/content/card_bundle.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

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
};

[[maybe_unused]] const bool registered = HatRegistry::add<ApplePartyHat>("h003");

}  // namespace
