// Stone Cap: whenever a ring joins the deck, every ring of the deck, the new one included,
// gets +1 payout.
#include "rules/content/card_bundle.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

class StoneCap : public HatData {
 public:
  StoneCap() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_shiny"};
    card_bundles = {CardBundle::from_key("c041")};
    lower_pos = {4, 90};
    upper_pos = {-4, -40};
  }

  bool on_card_add(CardData& card_data) override {
    // Every ring of the deck, the one arriving included, gains.
    if (card_data.key == "c012") cards_payout_add(deck_cards_of_key("c012"), 1, key);
    return false;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::MATCH && game && matches_hold_key(round_last_match(*game), "c136");
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<StoneCap>("h057");

}  // namespace
