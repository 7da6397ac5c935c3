// Goggles: turned up, it identifies a cheap face-down card, which gains a bonus.
#include "rules/cards/board_pick.h"
#include "rules/cards/room_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Goggles : public CardData {
 public:
  Goggles() {
    money_payout = 4;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_clothing"};
    keywords = {"k_identify"};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::MATCH && unlock_conditions::last_two_matches_same_key(game);
  }

  // A cheap hidden card is found out and priced up a little.
  bool on_reveal(MatchGame& game) override {
    const CardDataPtr found = board_pick(game, game.rng_board, [](const CardData& c) {
      return !c.revealed && !c.identified && c.money_payout <= 3;
    });
    if (!found) return false;
    found->identify();
    found->money_bonus_add(1, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Goggles>("c109");

}  // namespace
