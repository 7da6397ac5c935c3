// Seer Hat: the wizard's starting hat: after each deal every board slot is shown briefly, each
// round adds a turn for the rest of the run, and the shop sells no extra turn.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class SeerHat : public HatData {
 public:
  SeerHat() {
    spawn = Spawn::DISABLED;
    lower_pos = {4, 90};
    upper_pos = {-8, -36};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SeerHat>("h034");

}  // namespace
