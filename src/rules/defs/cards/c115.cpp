// Briefcase: each card of its match loses payout and identifies a trinket on the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Briefcase : public CardData {
 public:
  Briefcase() {
    money_payout = 8;
    types = {"t_finance"};
    keywords = {"k_identify"};
    tooltip_type_icons = {"t_trinket"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Briefcase>("c115");

}  // namespace
