// Wand Helmet: every magic wand that joins the deck gets +1 payout.
#include "rules/content/card_bundle.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// Acts on one card at a time, as it joins the deck, and keeps no state. The unlock is separate: it
// looks only at the latest match, and for another key than the one that gains.
class WandHelmet : public HatData {
 public:
  WandHelmet() {
    unlock = Unlock::CONDITION;
    types = {"t_charm"};
    card_bundles = {CardBundle::from_key("c073")};
    tooltip_card_keys = {"c073"};
    lower_pos = {6, 96};
    upper_pos = {-6, -36};
  }

  bool on_card_add(CardData& card_data) override {
    // The test is on the key and not on the type, so another t_charm card gains nothing.
    if (card_data.key == "c073") card_data.money_payout_add(1, key, false);
    return false;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::MATCH && game && matches_hold_key(round_last_match(*game), "c904");
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<WandHelmet>("h063");

}  // namespace
