// Tin can: throwaway card that a hat creates; its match scrambles the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class C902 : public CardData {
 public:
  C902() {
    key = "c902";
    rarity = Rarity::TRASH;
    spawn = Spawn::DISABLED;
    types = {"t_trash"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<C902>("c902");

}  // namespace
