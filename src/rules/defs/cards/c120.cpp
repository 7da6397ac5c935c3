// Squire: matched right before a shield, ring, crystal ball or bell, it grows into a hero.
#include <cstddef>
#include <map>
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class Squire : public CardData {
 public:
  Squire() {
    money_payout = 1;
    unlock = Unlock::CONDITION;
    types = {"t_hero"};
    unlock_type_icons = {"t_hero", "t_monster"};
  }

  // A won run's deck holds two sets of heroes and two of monsters (a card that is both counts for
  // both).
  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::RUN_WIN && unlock_conditions::deck_holds_type_sets("t_hero", 2) &&
           unlock_conditions::deck_holds_type_sets("t_monster", 2);
  }

  // The match right after its own decides the hero it grows into; after the round's last match
  // there is none.
  bool on_match_game_cleanup(MatchGame& game) override {
    if (!matched() || match_number >= game.match_number - 1) return false;
    const auto next = static_cast<std::size_t>(match_number) + 1;
    if (next >= game.matches.size() || game.matches[next]->card_data_list.empty()) return false;
    static const std::map<std::string, std::string> heroes = {
        {"c114", "c083"}, {"c012", "c096"}, {"c017", "c087"}, {"c104", "c090"}};
    const auto hero = heroes.find(game.matches[next]->card_data_list.front()->key);
    if (hero != heroes.end()) transform(hero->second);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Squire>("c120");

}  // namespace
