// Boot: a piece of armour that grows as more armour is bought in the shop.
#include "rules/content/definition_registry.h"
#include "rules/defs/cards/armour_piece.h"

namespace {

class Boot : public ArmourPiece {
 public:
  Boot() {
    money_payout = 2;
    types = {"t_clothing", "t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Boot>("c113");

}  // namespace
