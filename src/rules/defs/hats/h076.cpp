// Farmhand's beanie: each matched produce card gives a random hero on the board +1 coin this round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class FarmhandsBeanie : public HatData {
 public:
  FarmhandsBeanie() {
    unlock = Unlock::TYPE;
    types = {"t_hero"};
    card_bundles = {CardBundle::from_keys({"c044", "c052"})};
    tooltip_type_icons = {"t_hero", "t_produce"};
    unlock_type_icons = {"t_hero"};
    lower_pos = {6, 96};
    upper_pos = {-4, -36};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<FarmhandsBeanie>("h076");

}  // namespace
