// Penny beanie: revealing a finance card collects 2 coins.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class PennyBeanie : public HatData {
 public:
  PennyBeanie() {
    types = {"t_finance"};
    card_bundles = {CardBundle::from_type("t_finance")};
    tooltip_type_icons = {"t_finance"};
    lower_pos = {8, 90};
    upper_pos = {8, -16};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PennyBeanie>("h020");

}  // namespace
