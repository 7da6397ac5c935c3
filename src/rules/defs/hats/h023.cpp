// Sapper's toque: revealing an explosive gives a random clothing card on the board +1 coin this
// round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class SappersToque : public HatData {
 public:
  SappersToque() {
    unlock = Unlock::TYPE;
    types = {"t_explosive"};
    card_bundles = {CardBundle::from_type("t_explosive"), CardBundle::from_type("t_clothing")};
    tooltip_type_icons = {"t_clothing", "t_explosive"};
    unlock_type_icons = {"t_explosive"};
    lower_pos = {4, 116};
    upper_pos = {-4, -4};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SappersToque>("h023");

}  // namespace
