// Fire Helmet: after each deal, one complete set on the board is ignited for a turn.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/utils.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

class FireHelmet : public HatData {
 public:
  FireHelmet() {
    keywords = {"k_ignite"};
    lower_pos = {0, 108};
    upper_pos = {0, 16};
  }

  bool on_post_deal_cards(MatchGame& game) override {
    CardList set = board_cards(game);
    Utils::card_data_find_random_set(set, game.rng_board);
    for (const CardDataPtr& card : set) card->ignite(1);
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<FireHelmet>("h006");

}  // namespace
