// Mirror Beanie: every card taken from a booster pack joins the deck a second time, as a copy.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

class MirrorBeanie : public HatData {
 public:
  MirrorBeanie() {
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    lower_pos = {0, 84};
    upper_pos = {0, -20};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::MATCH && game && last_two_share_key(round_matches(*game));
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MirrorBeanie>("h044");

}  // namespace
