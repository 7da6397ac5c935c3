// Tombstone: what a fallen hero leaves; its match wipes the round's experience.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/match/match_game.h"

namespace {

class Tombstone : public CardData {
 public:
  Tombstone() {
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (match_master) game.sound_play("SoundTombstone");
    return false;
  }
  // The round's experience is gone: the streak starts again from its first step.
  bool on_post_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (game.xp > 0) game.xp_add(-game.xp);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Tombstone>("c086");

}  // namespace
