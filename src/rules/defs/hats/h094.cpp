// Motorist's helmet: a revealed transport card gets +1 coin this round for each empty slot next to
// it.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class MotoristsHelmet : public HatData {
 public:
  MotoristsHelmet() {
    unlock = Unlock::TYPE;
    types = {"t_transport"};
    card_bundles = {CardBundle::from_type("t_transport")};
    tooltip_type_icons = {"t_transport"};
    unlock_type_icons = {"t_transport"};
    lower_pos = {0, 90};
    upper_pos = {-4, -24};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MotoristsHelmet>("h094");

}  // namespace
