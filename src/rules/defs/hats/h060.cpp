// Magnifier Chef Hat: remembers the cards taken in the shop and identifies every deck card of those
// keys when the next round starts.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class MagnifierChefHat : public HatData {
 public:
  MagnifierChefHat() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    keywords = {"k_identify"};
    lower_pos = {4, 90};
    upper_pos = {-4, -64};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MagnifierChefHat>("h060");

}  // namespace
