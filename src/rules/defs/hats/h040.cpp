// Investor Top Hat: on each reroll, every finance card of the deck gets +2 or -1 payout at even
// odds.
#include "rules/content/card_bundle.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class InvestorTopHat : public HatData {
 public:
  InvestorTopHat() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_finance"};
    card_bundles = {CardBundle::from_type("t_finance")};
    tooltip_type_icons = {"t_finance"};
    lower_pos = {0, 90};
    upper_pos = {-4, -64};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<InvestorTopHat>("h040");

}  // namespace
