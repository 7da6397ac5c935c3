// Hourglass Sombrero: when the round ends, 10 coins for each turn left.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class HourglassSombrero : public HatData {
 public:
  HourglassSombrero() {
    unlock = Unlock::CONDITION;
    lower_pos = {0, 100};
    upper_pos = {6, -48};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<HourglassSombrero>("h025");

}  // namespace
