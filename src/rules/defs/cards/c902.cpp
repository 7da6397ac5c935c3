// Tin can: throwaway card that a hat creates; its match scrambles the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class TinCan : public CardData {
 public:
  TinCan() {
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<TinCan>("c902");

}  // namespace
