// Newspaper: throwaway card the match room adds on hard difficulties.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Newspaper : public CardData {
 public:
  Newspaper() {
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Newspaper>("c901");

}  // namespace
