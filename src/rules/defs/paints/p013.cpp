// Setting Amber paint: when its card is matched, up to 2 of its bonus becomes payout.
#include <algorithm>

#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

constexpr Money SET_MAX = 2;

class SettingAmber : public PaintData {
 public:
  SettingAmber() { rarity = Rarity::UNCOMMON; }

  bool on_card_match(MatchData& /*match_data*/, CardData& card_data, MatchGame& /*game*/) override {
    const Money set = std::clamp<Money>(card_data.money_bonus, 0, SET_MAX);
    if (set <= 0) return false;
    card_data.money_bonus_add(-set, key);
    card_data.money_payout_add(set, key);
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<SettingAmber>("p013");

}  // namespace
