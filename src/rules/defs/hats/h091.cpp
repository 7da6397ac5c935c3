// Safety-net beret: out of play, kept in the code; the registry drops it at start. It topped a
// round's coins short of the goal up by 30 and raised the round's starting coins by 30.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class SafetyNetBeret : public HatData {
 public:
  SafetyNetBeret() {
    out_of_play = true;
    spawn = Spawn::DISABLED;
    unlock = Unlock::CONDITION;
    lower_pos = {0, 100};
    upper_pos = {0, 50};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SafetyNetBeret>("h091");

}  // namespace
