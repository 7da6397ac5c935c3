// Graduation Cap: each card of its match gives experience, twice as much after a cloud match.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class GraduationCap : public CardData {
 public:
  GraduationCap() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_clothing"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<GraduationCap>("c110");

}  // namespace
