// Crystal Ball: each card of its match identifies a random card on the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class CrystalBall : public CardData {
 public:
  CrystalBall() {
    money_payout = 2;
    types = {"t_shiny", "t_charm"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<CrystalBall>("c017");

}  // namespace
