// Banker's witch hat: each matched finance card gives the cards next to it +1 coin for good.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/match/match_game.h"

namespace {

// For each finance card in a match, the neighbours of its board position get a lasting payout
// increase.
class BankersWitchHat : public HatData {
 public:
  BankersWitchHat() {
    rarity = Rarity::UNCOMMON;
    types = {"t_finance"};
    card_bundles = {CardBundle::from_type("t_finance")};
    tooltip_type_icons = {"t_finance"};
    lower_pos = {0, 90};
    upper_pos = {-4, -80};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    // The |= below makes the call for each card even once this is true; a short-circuiting ||
    // would skip the later cards' neighbours.
    bool acted = false;
    // A card next to two matched finance cards is found twice and gets +2 in all.
    for (const CardDataPtr& card : cards_of_type(match_data.card_data_list, "t_finance"))
      acted |= cards_payout_add(game.board_find_adjacent(card->board_i), 1, key);
    return acted;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BankersWitchHat>("h021");

}  // namespace
