// Fruit fly: throwaway card whose match costs experience.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class FruitFly : public CardData {
 public:
  FruitFly() {
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<FruitFly>("c903");

}  // namespace
