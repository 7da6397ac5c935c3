// Candle: left unmatched, it ignites every candle on the board.
#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class Candle : public CardData {
 public:
  Candle() {
    money_payout = 2;
    unlock = Unlock::TYPE;
    types = {"t_tool"};
    keywords = {"k_ignite"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::HIGHEST_MULTI);
  }

  // Left face up on its slot, it burns along with every other of its kind on the board.
  bool on_mismatch(MatchGame& game) override {
    for (const CardDataPtr& card : board_cards(game)) {
      if (card->key == key) card->ignite(1);
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Candle>("c123");

}  // namespace
