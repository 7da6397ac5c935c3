#include "rules/hats/summoned_cards.h"

#include "rules/content/card_data.h"
#include "rules/hats/temporary_cards.h"
#include "rules/match/match_game.h"

bool summoned_set_match(MatchGame& game, const std::string& key, int count) {
  const CardList cards = temporary_cards_new(key, count);
  if (cards.empty()) return false;
  game.cards_add_and_match(cards);
  return true;
}

bool summoned_set_deal(MatchGame& game, const std::string& key, int count) {
  CardList cards = temporary_cards_new(key, count);
  if (cards.empty()) return false;
  // The cards are made now but join the deck only if the step finds room for all of them.
  game.state_queue([&game, cards] { game.card_add_random_to_board(cards); });
  return true;
}
