// Fruit fly: throwaway card whose match costs experience.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C903 : public CardData {
 public:
  C903() {
    key = "c903";
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C903>("c903");

}  // namespace
