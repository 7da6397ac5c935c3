// Ferris wheel: left unmatched, gains as many coins as the streak multiplier.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class FerrisWheel : public CardData {
 public:
  FerrisWheel() {
    money_payout = 2;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_structure"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<FerrisWheel>("c076");

}  // namespace
