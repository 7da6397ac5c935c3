// Pumpkin: its match gives the cards in the centre of the board a coin more.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Pumpkin : public CardData {
 public:
  Pumpkin() {
    money_payout = 5;
    rarity = Rarity::UNCOMMON;
    spawn = Spawn::DISABLED;
    types = {"t_produce"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Pumpkin>("c148");

}  // namespace
