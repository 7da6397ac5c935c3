// Copper Wash paint: +1 payout for its card at each match.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class CopperWash : public PaintData {
 public:
  bool on_card_match(MatchData& /*match_data*/, CardData& card_data, MatchGame& /*game*/) override {
    card_data.money_payout_add(1, key);
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<CopperWash>("p004");

}  // namespace
