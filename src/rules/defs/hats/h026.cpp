// Lucky sombrero: the round's first match gets +5 multiplier, unless a turn went by without a match
// before it.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class LuckySombrero : public HatData {
 public:
  LuckySombrero() {
    unlock = Unlock::CONDITION;
    lower_pos = {0, 90};
    upper_pos = {0, -48};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<LuckySombrero>("h026");

}  // namespace
