// Stargazer's fez: revealing a sky card identifies another sky card on the board, or itself when
// there is none.
#include "engine/core/random.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"

namespace {

class StargazersFez : public HatData {
 public:
  StargazersFez() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
    card_bundles = {CardBundle::from_key("c070")};
    keywords = {"k_identify"};
    tooltip_type_icons = {"t_sky"};
    unlock_type_icons = {"t_sky"};
    lower_pos = {0, 90};
    upper_pos = {12, -50};
  }

  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    if (!card_has_type(card_data, "t_sky")) return false;
    CardList others;
    for (const CardDataPtr& card : cards_of_type(board_cards(game), "t_sky")) {
      if (card.get() != &card_data && !card->identified) others.push_back(card);
    }
    // Picked apart from the room's generators.
    if (const CardDataPtr picked = card_pick(others, engine::global_rng())) {
      picked->identify();
      return true;
    }
    if (card_data.identified) return false;
    card_data.identify();
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<StargazersFez>("h058");

}  // namespace
