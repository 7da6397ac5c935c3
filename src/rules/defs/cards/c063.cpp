// Mouse: out of play, kept in the code; the registry drops it at start.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Mouse : public CardData {
 public:
  Mouse() {
    out_of_play = true;
    money_payout = 1;
    spawn = Spawn::DISABLED;
    types = {"t_animal"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Mouse>("c063");

}  // namespace
