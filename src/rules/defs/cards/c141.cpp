// Pizza: its match shares 2 coins with the cards on most slots of the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Pizza : public CardData {
 public:
  Pizza() {
    rarity = Rarity::UNCOMMON;
    types = {"t_food"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Pizza>("c141");

}  // namespace
