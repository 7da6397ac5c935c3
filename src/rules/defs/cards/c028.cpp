// Stopwatch: its match gains 2 coins for each turn already played.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Stopwatch : public CardData {
 public:
  Stopwatch() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_trinket"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Stopwatch>("c028");

}  // namespace
