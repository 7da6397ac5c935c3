// Bone: throwaway card that a hat creates.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C905 : public CardData {
 public:
  C905() {
    key = "c905";
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C905>("c905");

}  // namespace
