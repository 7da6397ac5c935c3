// Airplane: after its match, drops the turns left as coins over the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Airplane : public CardData {
 public:
  Airplane() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_transport", "t_sky"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Airplane>("c097");

}  // namespace
