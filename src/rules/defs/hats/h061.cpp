// Last call sombrero: at the start of the round's last turn, every card of the deck is identified.
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/match/match_game.h"

namespace {

class LastCallSombrero : public HatData {
 public:
  LastCallSombrero() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    keywords = {"k_identify"};
    lower_pos = {4, 90};
    upper_pos = {-4, -60};
  }

  bool on_turn_start(MatchGame& game) override {
    if (game.turns_remaining == 1) {
      for (const CardDataPtr& card : content_run().deck_cards()) card->identify();
    }
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<LastCallSombrero>("h061");

}  // namespace
