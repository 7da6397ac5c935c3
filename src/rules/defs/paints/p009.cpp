// Hourglass Sand paint: -1 payout when put on; two more turns in the round whenever its card is
// matched.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class HourglassSand : public PaintData {
 public:
  HourglassSand() { rarity = Rarity::UNCOMMON; }

  bool on_add(CardData& card_data) override {
    card_data.money_payout_add(-1, key);
    return true;
  }
  bool on_card_match(MatchData& /*match_data*/, CardData& /*card_data*/, MatchGame& game) override {
    game.turns_remaining_add(2);
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<HourglassSand>("p009");

}  // namespace
