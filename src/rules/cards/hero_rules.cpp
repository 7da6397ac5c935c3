/*
 * Both rules share one helper that differs only in the type looked for and the key created. The
 * new set is built only once the type check passes, then goes to the game to be added and matched.
 */
#include "rules/cards/hero_rules.h"

#include <string>

#include "rules/cards/card_sets.h"
#include "rules/content/card_data.h"
#include "rules/match/match_game.h"

namespace {

void follow_rule(const CardData& card, const MatchData& match_data, MatchGame& game,
                 const std::string& type, const std::string& created) {
  if (card.next_match_check_type(match_data, game, type))
    game.cards_add_and_match(card_set_new(created));
}

}  // namespace

void gift_rule(const CardData& hero, const MatchData& match_data, MatchGame& game) {
  follow_rule(hero, match_data, game, "t_monster", "c084");
}

void tombstone_rule(const CardData& monster, const MatchData& match_data, MatchGame& game) {
  follow_rule(monster, match_data, game, "t_hero", "c086");
}
