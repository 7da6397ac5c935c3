// Old log: the throwaway side of a card that turns into it and back.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class OldLog : public CardData {
 public:
  OldLog() {
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
    tooltip_card_keys = {"c073"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<OldLog>("c904");

}  // namespace
