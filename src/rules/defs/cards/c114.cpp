// Shield: a piece of armour that grows as more armour is bought in the shop.
#include "rules/content/definition_registry.h"
#include "rules/defs/cards/armour_piece.h"

namespace {

class Shield : public ArmourPiece {
 public:
  Shield() {
    money_payout = 1;
    types = {"t_clothing", "t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Shield>("c114");

}  // namespace
