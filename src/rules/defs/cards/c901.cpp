// Newspaper: throwaway card the match room adds on hard difficulties.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C901 : public CardData {
 public:
  C901() {
    key = "c901";
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C901>("c901");

}  // namespace
