// Mage: a hero who identifies a card when turned up; wins treasure from monsters.
#include "rules/cards/board_pick.h"
#include "rules/cards/hero_rules.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

// Identifies one hidden card when turned up, and hands each other match to gift_rule, the rule the
// other heroes share.
class Mage : public CardData {
 public:
  Mage() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_hero"};
    keywords = {"k_identify"};
    tooltip_card_keys = {"c084"};
    tooltip_type_icons = {"t_monster"};
  }

  bool on_reveal(MatchGame& game) override {
    // A candidate must be neither identified nor face up, so the effect is not spent on a card the
    // player already knows. If none is left, the pick is empty and the reveal does nothing.
    const CardDataPtr card = board_pick(
        game, game.rng_board, [](const CardData& c) { return !c.identified && !c.revealed; });
    if (card) card->identify();
    return false;
  }
  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    gift_rule(*this, match_data, game);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Mage>("c087");

}  // namespace
