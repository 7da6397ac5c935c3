// Star Fez: after each deal, 200 experience; it shows its trigger itself.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/match/match_game.h"

namespace {

class StarFez : public HatData {
 public:
  StarFez() {
    lower_pos = {0, 96};
    upper_pos = {0, 0};
  }

  bool on_post_deal_cards(MatchGame& game) override {
    game.xp_add(200);
    // The room shows no trigger after a deal: the hat shows its own.
    triggered.emit();
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<StarFez>("h008");

}  // namespace
