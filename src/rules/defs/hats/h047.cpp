// Echo toque: after each match but the round's first, the cards of the previous match play their
// match effects again.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/content/paint_data.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

class EchoToque : public HatData {
 public:
  EchoToque() {
    rarity = Rarity::RARE;
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    unlock = Unlock::CONDITION;
    lower_pos = {0, 90};
    upper_pos = {0, -32};
  }

  bool on_post_match(MatchData& match_data, MatchGame& game) override {
    MatchData* previous = match_previous(game, match_data);
    if (!previous) return false;
    // The previous match's cards and paints only; the hats' hooks are not replayed. A copy of
    // the list, as a replayed hook may change the record.
    const CardList cards = previous->card_data_list;
    bool any = false;
    for (const CardDataPtr& card : cards) {
      any |= card->on_match(*previous, game);
      if (card->paint) any |= card->paint->on_card_match(*previous, *card, game);
    }
    for (const CardDataPtr& card : cards) {
      any |= card->on_post_match(*previous, game);
      if (card->paint) any |= card->paint->on_card_post_match(*previous, *card, game);
    }
    return any;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::MATCH && game && last_two_share_key(round_matches(*game));
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<EchoToque>("h047");

}  // namespace
