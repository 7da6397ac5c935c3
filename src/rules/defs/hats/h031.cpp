// Hound bowler: in the round's last 3 turns, revealing an animal ignites every card of its kind in
// the deck for the turn.
#include <string>

#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

constexpr StatUnlock kUnlock{UnlockEvent::ROUND_END, "match_dog_count", 100, StatForm::PLAIN};

class HoundBowler : public HatData {
 public:
  HoundBowler() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    unlock = Unlock::CONDITION;
    types = {"t_animal"};
    card_bundles = {CardBundle::from_type("t_animal")};
    keywords = {"k_ignite"};
    tooltip_type_icons = {"t_animal"};
    lower_pos = {0, 86};
    upper_pos = {24, -20};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return kUnlock.met(event, content_profile());
  }
  std::string unlock_progress_str() const override { return kUnlock.progress(content_profile()); }

  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    if (game.turns_remaining > 3 || !card_has_type(card_data, "t_animal")) return false;
    // The whole key, wherever its cards are: matched, on the board or still in the pile.
    for (const CardDataPtr& card : deck_cards_of_key(card_data.key)) card->ignite(0);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<HoundBowler>("h031");

}  // namespace
