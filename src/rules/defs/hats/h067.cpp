// Rival's stetson: at a match it pays +2 coins to each hero card while its state is 1 or 3 and
// to each monster card while it is 2 or 3; the paid cards make the next state (2 for each hero,
// 1 for each monster); the cleanup sets it back to 0. As the state starts every round at 0 and
// only paid cards raise it, it never pays: kept so for the game's balance.
#include <cstdint>

#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"

namespace {

class RivalsStetson : public HatData {
 public:
  RivalsStetson() {
    unlock = Unlock::TYPE;
    types = {"t_hero", "t_monster"};
    card_bundles = {CardBundle::from_types({"t_hero", "t_monster"})};
    tooltip_type_icons = {"t_hero", "t_monster"};
    unlock_type_icons = {"t_hero", "t_monster"};
    lower_pos = {0, 96};
    upper_pos = {0, -60};
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    const bool heroes_paid = counter == 1 || counter == 3;
    const bool monsters_paid = counter == 2 || counter == 3;
    std::int64_t next = 0;
    for (const CardDataPtr& card : match_data.card_data_list) {
      if (heroes_paid && card_has_type(*card, "t_hero")) {
        card->money_bonus_add(2, key);
        next += 2;
      }
      if (monsters_paid && card_has_type(*card, "t_monster")) {
        card->money_bonus_add(2, key);
        next += 1;
      }
    }
    counter = next;
    return next > 0;
  }
  bool on_match_game_cleanup(MatchGame& /*game*/) override {
    counter = 0;
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<RivalsStetson>("h067");

}  // namespace
