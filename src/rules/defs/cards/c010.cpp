// Mantel clock: each reveal moves its payout on one hour, from 12 back to 1.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class MantelClock : public CardData {
 public:
  MantelClock() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_furniture"};
    unlock_type_icons = {"t_tool"};
  }

  bool on_reveal(MatchGame& /*game*/) override {
    // The hand goes round the dial: past 12 it comes back to 1.
    money_payout_add(money_payout >= 12 ? 1 - money_payout : 1);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<MantelClock>("c010");

}  // namespace
