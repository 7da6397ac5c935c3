// Crown: a piece of armour that grows as more armour is bought in the shop.
#include "rules/content/definition_registry.h"
#include "rules/defs/cards/armour_piece.h"

namespace {

class Crown : public ArmourPiece {
 public:
  Crown() {
    money_payout = 10;
    rarity = Rarity::EXOTIC;
    types = {"t_clothing", "t_shiny"};
    gain_per_piece = 2;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Crown>("c127");

}  // namespace
