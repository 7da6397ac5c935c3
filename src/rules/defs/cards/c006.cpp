// Silver medal: worth 3 coins more this round when it makes the round's second match.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class SilverMedal : public CardData {
 public:
  SilverMedal() {
    money_payout = 3;
    types = {"t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<SilverMedal>("c006");

}  // namespace
