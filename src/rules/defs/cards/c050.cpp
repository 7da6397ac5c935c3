// Cap: part of an outfit that pays each of its pieces once the whole outfit is matched.
#include "rules/cards/outfit_piece.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Cap : public OutfitPiece {
 public:
  Cap() {
    money_payout = 1;
    types = {"t_clothing"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Cap>("c050");

}  // namespace
