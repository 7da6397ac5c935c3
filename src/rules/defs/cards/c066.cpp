// Bus: turned up, it collects a coin for every card on the board.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

// Collects on its reveal an amount set by how full the board is, so turning it up before matches
// clear cards away earns more.
class Bus : public CardData {
 public:
  Bus() {
    money_payout = 4;
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_transport"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_full(unlock_conditions::REVEAL_COUNT);
  }

  bool on_reveal(MatchGame& game) override {
    // Counted afresh on each reveal: 12 cards give 12 coins, and 8 left later give 8.
    game.money_collect(static_cast<Money>(board_cards(game).size()));
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Bus>("c066");

}  // namespace
