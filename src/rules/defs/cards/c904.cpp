// Old log: the throwaway side of a card that turns into it and back.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C904 : public CardData {
 public:
  C904() {
    key = "c904";
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
    tooltip_card_keys = {"c073"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C904>("c904");

}  // namespace
