// Rider: a hero who grows on transport and keeps a fifth of it for good.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Rider : public CardData {
 public:
  Rider() {
    money_payout = 2;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_hero"};
    tooltip_card_keys = {"c084"};
    tooltip_type_icons = {"t_transport", "t_monster"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Rider>("c096");

}  // namespace
