// Bone: throwaway card that a hat creates.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Bone : public CardData {
 public:
  Bone() {
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Bone>("c905");

}  // namespace
