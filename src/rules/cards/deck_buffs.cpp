/*
 * Walks the run's whole deck and gives the bonus to the cards that pass a test on type or key. The
 * giver is not left out: if it is in the deck and passes, it receives the bonus too.
 */
#include "rules/cards/deck_buffs.h"

#include <string>

#include "rules/cards/card_types.h"
#include "rules/content/card_data.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"

namespace {

template <class Test>
void deck_bonus(MatchGame& game, Money amount, const CardData& giver, Test receives) {
  // A copy: a bonus never changes the deck, but the giver must not depend on that.
  const CardList deck = game.run().deck;
  // Copied for the same reason as the deck: the loop then no longer reads the giver.
  const std::string source = giver.key;
  for (const CardDataPtr& card : deck) {
    if (receives(*card)) card->money_bonus_add(amount, source, false);
  }
}

}  // namespace

void deck_type_bonus(MatchGame& game, std::string_view type, Money amount, const CardData& giver) {
  // The captured view stays valid because the test is used only during this call.
  deck_bonus(game, amount, giver, [type](const CardData& card) { return has_type(card, type); });
}

void deck_key_bonus(MatchGame& game, std::string_view key, Money amount, const CardData& giver) {
  deck_bonus(game, amount, giver, [key](const CardData& card) { return card.key == key; });
}
