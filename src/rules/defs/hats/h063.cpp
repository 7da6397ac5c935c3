// Wand Helmet: every magic wand that joins the deck gets +1 payout.
#include "rules/content/card_bundle.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class WandHelmet : public HatData {
 public:
  WandHelmet() {
    unlock = Unlock::CONDITION;
    types = {"t_charm"};
    card_bundles = {CardBundle::from_key("c073")};
    tooltip_card_keys = {"c073"};
    lower_pos = {6, 96};
    upper_pos = {-6, -36};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<WandHelmet>("h063");

}  // namespace
