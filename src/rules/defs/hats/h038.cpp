// Gift Crown: when a round starts, collects 2 coins for each card of the deck.
#include <string>

#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

constexpr StatUnlock kUnlock{UnlockEvent::SHOP_BOOSTER_PURCHASE, "booster_purchase_count", 10,
                             StatForm::PLAIN};

class GiftCrown : public HatData {
 public:
  GiftCrown() {
    unlock = Unlock::CONDITION;
    lower_pos = {8, 80};
    upper_pos = {8, -30};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return kUnlock.met(event, content_profile());
  }
  std::string unlock_progress_str() const override { return kUnlock.progress(content_profile()); }

  bool on_match_game_start(MatchGame& game) override {
    // Straight to the round, without the hat's own burst of coins.
    game.money_collect(2 * static_cast<Money>(content_run().deck_cards().size()));
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GiftCrown>("h038");

}  // namespace
