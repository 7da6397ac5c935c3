// Fire Witch Hat: after the round's second deal, every card on the board is ignited for 8 turns.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class FireWitchHat : public HatData {
 public:
  FireWitchHat() {
    unlock = Unlock::CONDITION;
    keywords = {"k_ignite"};
    lower_pos = {6, 96};
    upper_pos = {-6, -80};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<FireWitchHat>("h081");

}  // namespace
