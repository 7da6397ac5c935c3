// Sun: its match grows its payout, then shines it on every fruit card of the deck.
#include "rules/cards/type_buffer.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Sun : public TypeBuffer {
 public:
  Sun() : TypeBuffer("t_fruit") {
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
    tooltip_type_icons = {"t_fruit"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Sun>("c051");

}  // namespace
