// Last call sombrero: at the start of the round's last turn, every card of the deck is identified.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class LastCallSombrero : public HatData {
 public:
  LastCallSombrero() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    keywords = {"k_identify"};
    lower_pos = {4, 90};
    upper_pos = {-4, -60};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<LastCallSombrero>("h061");

}  // namespace
