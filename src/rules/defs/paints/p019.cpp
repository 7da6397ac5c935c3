// Tide paint: -1 payout when its card is matched, +1 payout when it is left unmatched.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class Tide : public PaintData {
 public:
  Tide() { rarity = Rarity::RARE; }

  // At a payout of 0 the card keeps 0, but the book still records the ebb.
  bool on_card_match(MatchData& /*match_data*/, CardData& card_data, MatchGame& /*game*/) override {
    card_data.money_payout_add(-1, key);
    return true;
  }
  bool on_card_mismatch(CardData& card_data, MatchGame& /*game*/) override {
    card_data.money_payout_add(1, key);
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Tide>("p019");

}  // namespace
