// Detective's fez: in the round's first turn, a revealed card identifies every card of its kind on
// the board.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class DetectivesFez : public HatData {
 public:
  DetectivesFez() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    keywords = {"k_identify"};
    lower_pos = {0, 112};
    upper_pos = {0, 0};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<DetectivesFez>("h013");

}  // namespace
