// Barnyard witch hat: each matched produce card collects 2 coins.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class BarnyardWitchHat : public HatData {
 public:
  BarnyardWitchHat() {
    types = {"t_produce"};
    card_bundles = {CardBundle::from_keys({"c044", "c052"})};
    tooltip_type_icons = {"t_produce"};
    lower_pos = {0, 90};
    upper_pos = {0, -64};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BarnyardWitchHat>("h017");

}  // namespace
