// Disco Ball: left unmatched, it identifies another disco ball on the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class DiscoBall : public CardData {
 public:
  DiscoBall() {
    money_payout = 3;
    types = {"t_shiny"};
    keywords = {"k_identify"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<DiscoBall>("c080");

}  // namespace
