// Amphora: at the round's end, gains a coin of payout for each turn left.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Amphora : public CardData {
 public:
  Amphora() {
    money_payout = 1;
    rarity = Rarity::RARE;
    types = {"t_trinket"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Amphora>("c037");

}  // namespace
