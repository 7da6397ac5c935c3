// Gambler Top Hat: the first booster pack bought in a shop visit makes the next reroll free.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class GamblerTopHat : public HatData {
 public:
  GamblerTopHat() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    unlock = Unlock::CONDITION;
    lower_pos = {0, 90};
    upper_pos = {0, -60};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GamblerTopHat>("h033");

}  // namespace
