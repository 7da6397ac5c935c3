// Lightning bucket hat: a revealed sky card ignites the structures next to it for 1 turn.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class LightningBucketHat : public HatData {
 public:
  LightningBucketHat() {
    unlock = Unlock::TYPE | Unlock::CONDITION;
    types = {"t_structure"};
    card_bundles = {CardBundle::from_key("c070")};
    keywords = {"k_ignite"};
    tooltip_type_icons = {"t_sky", "t_structure"};
    unlock_type_icons = {"t_structure"};
    lower_pos = {0, 96};
    upper_pos = {0, -60};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<LightningBucketHat>("h086");

}  // namespace
