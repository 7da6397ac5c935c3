// Cashback Fez: the cat snacks spent in the last shop come back as coins when the next round
// starts.
#include <string>

#include "rules/content/card_bundle.h"
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"
#include "rules/shop/shop.h"

namespace {

constexpr StatUnlock kUnlock{UnlockEvent::SHOP_END, "cat_snack_spent", 5000, StatForm::GROUPED};

class CashbackFez : public HatData {
 public:
  CashbackFez() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    card_bundles = {CardBundle::from_key("c007")};
    lower_pos = {4, 86};
    upper_pos = {0, -72};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return kUnlock.met(event, content_profile());
  }
  std::string unlock_progress_str() const override { return kUnlock.progress(content_profile()); }

  // The counter holds the cat snacks as the last shop visit began.
  bool on_shop_enter(Shop& shop) override {
    counter = shop.run().cat_snacks;
    return false;
  }

  bool on_match_game_start(MatchGame& game) override {
    const Money spent = static_cast<Money>(counter) - game.run().cat_snacks;
    if (spent <= 0) {
      counter = 0;
      return false;
    }
    hat_money_collect(*this, game, spent);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CashbackFez>("h041");

}  // namespace
