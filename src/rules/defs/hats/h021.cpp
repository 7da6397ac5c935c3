// Banker's witch hat: each matched finance card gives the cards next to it +1 coin for good.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class BankersWitchHat : public HatData {
 public:
  BankersWitchHat() {
    rarity = Rarity::UNCOMMON;
    types = {"t_finance"};
    card_bundles = {CardBundle::from_type("t_finance")};
    tooltip_type_icons = {"t_finance"};
    lower_pos = {0, 90};
    upper_pos = {-4, -80};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BankersWitchHat>("h021");

}  // namespace
