// Birthday cake: its match treats every card of the round's earlier matches to the streak.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class BirthdayCake : public CardData {
 public:
  BirthdayCake() {
    money_payout = 1;
    rarity = Rarity::RARE;
    types = {"t_food"};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    for (const CardDataPtr& card : earlier_matches_cards(game, match_data))
      card->money_bonus_add(game.multi_add, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<BirthdayCake>("c036");

}  // namespace
