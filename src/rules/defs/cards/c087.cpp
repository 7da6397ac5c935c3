// Mage: a hero who identifies a card when turned up; wins treasure from monsters.
#include "rules/cards/hero_rules.h"
#include "rules/cards/random_pick.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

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
    CardList hidden;
    for (const CardDataPtr& card : board_cards(game)) {
      if (!card->identified && !card->revealed) hidden.push_back(card);
    }
    if (const CardDataPtr card = random_pick(hidden, game.rng_board)) card->identify();
    return false;
  }
  bool on_other_match(MatchData& match_data, MatchGame& game) override {
    chest_rule(*this, match_data, game);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Mage>("c087");

}  // namespace
