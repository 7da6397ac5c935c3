// Cash machine: collects coins when turned up and grows when left unmatched.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class CashMachine : public CardData {
 public:
  CashMachine() {
    money_payout = 5;
    rarity = Rarity::RARE;
    types = {"t_finance", "t_furniture"};
  }

  bool on_reveal(MatchGame& game) override {
    game.money_collect(2);
    return true;
  }

  bool on_mismatch(MatchGame& /*game*/) override {
    money_payout_add(1);
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<CashMachine>("c030");

}  // namespace
