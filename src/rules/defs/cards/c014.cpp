// Charm eye: gains a coin of payout each time it is left unmatched.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class CharmEye : public CardData {
 public:
  CharmEye() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_shiny", "t_charm"};
  }

  bool on_mismatch(MatchGame& /*game*/) override {
    money_payout_add(1);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<CharmEye>("c014");

}  // namespace
