// Airplane: after its match, drops the turns left as coins over the board.
#include <string>

#include "rules/cards/unlock_conditions.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Airplane : public CardData {
 public:
  Airplane() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_transport", "t_sky"};
  }

  std::string unlock_progress_str() const override {
    return unlock_conditions::stat_plain(unlock_conditions::REVEAL_COUNT);
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Airplane>("c097");

}  // namespace
