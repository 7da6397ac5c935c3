// Tombstone: what a fallen hero leaves; its match wipes the round's experience.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Tombstone : public CardData {
 public:
  Tombstone() {
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Tombstone>("c086");

}  // namespace
