// Monster hunter's helmet: after a hero match, a temporary set of a random monster is matched too.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/summoned_cards.h"
#include "rules/hats/temporary_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"

namespace {

// Summons a random monster set once a hero match is over. on_post_match filters the match, gathers
// the keys of pure monsters from the registry, draws one and hands it to summoned_set_match. The
// unlock test is separate and looks only at the matches of the finished round.
class MonsterHuntersHelmet : public HatData {
 public:
  MonsterHuntersHelmet() {
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    types = {"t_hero"};
    card_bundles = {CardBundle::from_type("t_hero")};
    tooltip_type_icons = {"t_monster", "t_hero"};
    unlock_type_icons = {"t_hero", "t_monster"};
    lower_pos = {-11, 90};
    upper_pos = {-16, -36};
  }

  bool on_post_match(MatchData& match_data, MatchGame& game) override {
    const CardList& cards = match_data.card_data_list;
    // A match that holds temporary cards is turned away, so a summoned set does not summon a
    // further one.
    if (cards_hold_temporary(cards) || !cards_hold_type(cards, "t_hero")) return false;
    // Any monster of the registry will do, whatever its spawn rule or unlock.
    std::vector<std::string> monsters;
    for (const auto& entry : game_data().card_defs) {
      // A monster that is also a hero is left out, so the summoned set can't itself count as a
      // hero match.
      if (card_has_type(*entry.prototype, "t_monster") &&
          !card_has_type(*entry.prototype, "t_hero"))
        monsters.push_back(entry.key);
    }
    if (monsters.empty()) return false;
    // Both ends of the range can be drawn: 5 monsters give 0 to 4. The empty check has to come
    // first, as an empty list would make the upper bound -1.
    const auto drawn = game.rng.randi_range(0, static_cast<std::int64_t>(monsters.size()) - 1);
    return summoned_set_match(game, monsters[static_cast<std::size_t>(drawn)],
                              content_run().cards_per_match());
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    // One monster match in the round spoils the unlock, however many hero matches there are; 4
    // hero matches are enough, 3 are not.
    return event == UnlockEvent::ROUND_END && game &&
           !matches_hold_type(round_matches(*game), "t_monster") &&
           matches_of_type_count(round_matches(*game), "t_hero") >= 4;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MonsterHuntersHelmet>("h078");

}  // namespace
