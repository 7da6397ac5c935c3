// Amphora Beret: every round it starts adds a turn per round, this one included, for the rest of
// the run.
#include "rules/content/card_bundle.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"

namespace {

class AmphoraBeret : public HatData {
 public:
  AmphoraBeret() {
    rarity = Rarity::RARE;
    card_bundles = {CardBundle::from_key("c037")};
    lower_pos = {0, 100};
    upper_pos = {-8, 10};
  }

  bool on_match_game_start(MatchGame& game) override {
    // The room takes this round's turns from the run right afterwards.
    ++game.run().turns;
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<AmphoraBeret>("h045");

}  // namespace
