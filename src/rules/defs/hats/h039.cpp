// Hourglass Stetson: taking an uncommon or rare card from a pack adds a turn per round for the rest
// of the run.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class HourglassStetson : public HatData {
 public:
  HourglassStetson() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    lower_pos = {4, 84};
    upper_pos = {4, -60};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<HourglassStetson>("h039");

}  // namespace
