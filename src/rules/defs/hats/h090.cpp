// Champion's crown: the only offer of the last level; once won, it is traded for a hat of the
// player's choice.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class ChampionsCrown : public HatData {
 public:
  ChampionsCrown() {
    rarity = Rarity::EXOTIC;
    spawn = Spawn::DISABLED;
    lower_pos = {0, 90};
    upper_pos = {0, -100};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<ChampionsCrown>("h090");

}  // namespace
