// Money Bucket Hat: when the round ends, every card still on the board gets +5 payout.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"

namespace {

class MoneyBucketHat : public HatData {
 public:
  MoneyBucketHat() {
    rarity = Rarity::UNCOMMON;
    lower_pos = {0, 88};
    upper_pos = {0, -16};
  }

  bool on_match_game_end(MatchGame& game) override {
    return cards_payout_add(board_cards(game), 5, key);
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MoneyBucketHat>("h011");

}  // namespace
