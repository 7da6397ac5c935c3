// Sun: its match grows its payout, then shines it on every fruit card of the deck.
#include "rules/cards/deck_buffs.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Sun : public CardData {
 public:
  Sun() {
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
    tooltip_type_icons = {"t_fruit"};
  }

  // Each card of the set grows, then shares what it has grown to.
  bool on_match(MatchData& /*match_data*/, MatchGame& /*game*/) override {
    money_payout_add(1, key);
    return false;
  }
  bool on_post_match(MatchData& /*match_data*/, MatchGame& game) override {
    deck_type_bonus(game, "t_fruit", money_payout, *this);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Sun>("c051");

}  // namespace
