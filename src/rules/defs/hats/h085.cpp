// Curio crown: revealing furniture identifies a random unidentified trinket on the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

// Reacts to each revealed furniture card by gathering the board's trinkets that are still
// unidentified and identifying one of them at random. It keeps no state, so several reveals in a
// round can each identify another trinket.
class CurioCrown : public HatData {
 public:
  CurioCrown() {
    unlock = Unlock::TYPE;
    types = {"t_furniture"};
    card_bundles = {CardBundle::from_key("c079")};
    keywords = {"k_identify"};
    tooltip_type_icons = {"t_trinket", "t_furniture"};
    unlock_type_icons = {"t_furniture"};
    lower_pos = {6, 96};
    upper_pos = {6, -20};
  }

  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    if (!card_has_type(card_data, "t_furniture")) return false;
    CardList hidden;
    for (const CardDataPtr& card : cards_of_type(board_cards(game), "t_trinket")) {
      if (!card->identified) hidden.push_back(card);
    }
    // An empty list gives a null pick, which covers both a board without trinkets and one where
    // they are all identified already; the hat then reports no action.
    const CardDataPtr picked = card_pick(hidden, game.rng_board);
    if (!picked) return false;
    picked->identify();
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CurioCrown>("h085");

}  // namespace
