// Gleam fez: revealing a shiny card gives the cards next to it +1 coin this round.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/match/match_game.h"

namespace {

class GleamFez : public HatData {
 public:
  GleamFez() {
    types = {"t_shiny"};
    card_bundles = {CardBundle::from_type("t_shiny")};
    tooltip_type_icons = {"t_shiny"};
    lower_pos = {4, 80};
    upper_pos = {-8, -56};
  }

  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    if (!card_has_type(card_data, "t_shiny")) return false;
    // Off the board there are no neighbours.
    return cards_bonus_add(game.board_find_adjacent(card_data.board_i), 1, key);
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<GleamFez>("h036");

}  // namespace
