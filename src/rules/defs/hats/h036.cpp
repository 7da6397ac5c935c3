// Gleam fez: revealing a shiny card gives the cards next to it +1 coin this round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class GleamFez : public HatData {
 public:
  GleamFez() {
    types = {"t_shiny"};
    card_bundles = {CardBundle::from_type("t_shiny")};
    tooltip_type_icons = {"t_shiny"};
    lower_pos = {4, 80};
    upper_pos = {-8, -56};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GleamFez>("h036");

}  // namespace
