// Moon: its match grows its payout, then shines it on every animal card of the deck.
#include "rules/cards/type_buffer.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Moon : public TypeBuffer {
 public:
  Moon() : TypeBuffer("t_animal") {
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
    tooltip_type_icons = {"t_animal"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Moon>("c069");

}  // namespace
