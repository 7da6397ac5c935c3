// Trousers: part of an outfit that pays each of its pieces once the whole outfit is matched.
#include "rules/cards/outfit_piece.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Trousers : public OutfitPiece {
 public:
  Trousers() {
    money_payout = 2;
    types = {"t_clothing"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Trousers>("c049");

}  // namespace
