// Handyman's bowler: each matched tool identifies an unidentified furniture card on the board.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class HandymansBowler : public HatData {
 public:
  HandymansBowler() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    unlock = Unlock::TYPE;
    types = {"t_furniture"};
    card_bundles = {CardBundle::from_type("t_tool")};
    tooltip_type_icons = {"t_tool", "t_furniture"};
    lower_pos = {2, 96};
    upper_pos = {-8, -16};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<HandymansBowler>("h080");

}  // namespace
