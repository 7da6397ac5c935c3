// Clover cap: a charm left unmatched loses 1 coin this round, and a random monster on the board
// gains 1 for good.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class CloverCap : public HatData {
 public:
  CloverCap() {
    unlock = Unlock::CONDITION;
    types = {"t_charm", "t_monster"};
    card_bundles = {CardBundle::from_type("t_charm")};
    tooltip_type_icons = {"t_charm", "t_monster"};
    lower_pos = {6, 96};
    upper_pos = {-2, -36};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CloverCap>("h082");

}  // namespace
