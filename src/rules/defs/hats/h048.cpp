// Landlord's sombrero: each matched finance card gives up 1 coin of its payout, and every structure
// card on the board gains 1 for good.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class LandlordsSombrero : public HatData {
 public:
  LandlordsSombrero() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_finance", "t_structure"};
    card_bundles = {CardBundle::from_type("t_structure"), CardBundle::from_type("t_finance")};
    tooltip_type_icons = {"t_finance", "t_structure"};
    lower_pos = {0, 90};
    upper_pos = {0, -40};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<LandlordsSombrero>("h048");

}  // namespace
