// Road trip fez: a food match right after a transport match gives both +1 multiplier.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class RoadTripFez : public HatData {
 public:
  RoadTripFez() {
    unlock = Unlock::TYPE;
    types = {"t_transport"};
    card_bundles = {CardBundle::from_type("t_transport")};
    tooltip_type_icons = {"t_food", "t_transport"};
    unlock_type_icons = {"t_transport"};
    lower_pos = {0, 90};
    upper_pos = {4, -24};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<RoadTripFez>("h093");

}  // namespace
