// Magnifying Glass: identifies the cards next to it when it turns up.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class MagnifyingGlass : public CardData {
 public:
  MagnifyingGlass() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    types = {"t_trinket"};
    keywords = {"k_identify"};
  }

  bool on_reveal(MatchGame& game) override {
    for (const CardDataPtr& card : game.board_find_adjacent(board_i)) card->identify();
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<MagnifyingGlass>("c078");

}  // namespace
