// Sapper's toque: revealing an explosive gives a random clothing card on the board +1 coin this
// round.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

// A reveal of one card type triggers a small bonus for a card of another type, drawn at random
// from those on the board. The hook returns true only if a card was there to receive it.
class SappersToque : public HatData {
 public:
  SappersToque() {
    unlock = Unlock::TYPE;
    types = {"t_explosive"};
    card_bundles = {CardBundle::from_type("t_explosive"), CardBundle::from_type("t_clothing")};
    tooltip_type_icons = {"t_clothing", "t_explosive"};
    unlock_type_icons = {"t_explosive"};
    lower_pos = {4, 116};
    upper_pos = {-4, -4};
  }

  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    if (!card_has_type(card_data, "t_explosive")) return false;
    // The draw uses the game's rng_board, so it advances that generator's sequence.
    const CardDataPtr clothing =
        card_pick(cards_of_type(board_cards(game), "t_clothing"), game.rng_board);
    // With no clothing on the board there is nothing to pick, and the null result must not reach
    // the call below.
    if (!clothing) return false;
    clothing->money_bonus_add(1, key, false);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SappersToque>("h023");

}  // namespace
