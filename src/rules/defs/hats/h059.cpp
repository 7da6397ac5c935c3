// Purse Beret: after each deal, every board card with a payout of 4 or less gets +2 bonus.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/round_cards.h"

namespace {

class PurseBeret : public HatData {
 public:
  PurseBeret() {
    lower_pos = {0, 90};
    upper_pos = {4, 18};
  }

  bool on_post_deal_cards(MatchGame& game) override {
    for (const CardDataPtr& card : board_cards(game)) {
      if (card->money_payout <= 4) card->money_bonus_add(2, key, false);
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PurseBeret>("h059");

}  // namespace
