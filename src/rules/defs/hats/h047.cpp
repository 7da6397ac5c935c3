// Echo toque: after each match but the round's first, the cards of the previous match play their
// match effects again.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class EchoToque : public HatData {
 public:
  EchoToque() {
    rarity = Rarity::RARE;
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    unlock = Unlock::CONDITION;
    lower_pos = {0, 90};
    upper_pos = {0, -32};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<EchoToque>("h047");

}  // namespace
