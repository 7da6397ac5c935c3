// Candy Cap: when an effect puts a trash card on the board, every card of the deck that is not
// trash gets +1 bonus.
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"

namespace {

class CandyCap : public HatData {
 public:
  CandyCap() {
    rarity = Rarity::UNCOMMON;
    tooltip_type_icons = {"t_trash"};
    lower_pos = {0, 88};
    upper_pos = {0, -16};
  }

  bool on_card_add_to_board(CardData& card_data, MatchGame& /*game*/) override {
    if (!card_has_type(card_data, "t_trash")) return false;
    for (const CardDataPtr& card : content_run().deck_cards()) {
      if (!card_has_type(*card, "t_trash")) card->money_bonus_add(1, key, false);
    }
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CandyCap>("h042");

}  // namespace
