// Seer Hat: the wizard's starting hat: after each deal every board slot is shown briefly, each
// round adds a turn for the rest of the run, and the shop sells no extra turn.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"
#include "rules/shop/shop.h"

namespace {

class SeerHat : public HatData {
 public:
  SeerHat() {
    spawn = Spawn::DISABLED;
    lower_pos = {4, 90};
    upper_pos = {-8, -36};
  }

  bool on_post_deal_cards(MatchGame& game) override {
    // Empty positions and cards already face up are passed over by the room.
    for (int i = 0; i < MatchGame::BOARD_SIZE; ++i) game.card_reveal_briefly(i);
    return false;
  }
  bool on_match_game_end(MatchGame& game) override {
    ++game.run().turns;
    return false;
  }

  bool on_shop_enter(Shop& shop) override {
    shop.turn_increase_repeated_purchase = Shop::RepeatedPurchase::NONE;
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SeerHat>("h034");

}  // namespace
