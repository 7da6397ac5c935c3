// Gadget beret: each matched tool, trinket or shiny card gives its match +1 multiplier.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class GadgetBeret : public HatData {
 public:
  GadgetBeret() {
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_tool", "t_trinket", "t_shiny"};
    tooltip_type_icons = {"t_tool", "t_trinket", "t_shiny"};
    lower_pos = {6, 84};
    upper_pos = {0, -10};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GadgetBeret>("h087");

}  // namespace
