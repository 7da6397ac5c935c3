// Candy Bowler: the grumpy cat's starting hat: when the round ends, every card of the last match
// gets a bonus of one coin for each hat on the stack.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class CandyBowler : public HatData {
 public:
  CandyBowler() {
    spawn = Spawn::DISABLED;
    lower_pos = {0, 96};
    upper_pos = {-10, -24};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CandyBowler>("h089");

}  // namespace
