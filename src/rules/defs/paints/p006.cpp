// Ember paint: when its card is revealed, ignites a twin on the board, or the card itself.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class Ember : public PaintData {
 public:
  Ember() {
    rarity = Rarity::UNCOMMON;
    keywords = {"k_ignite"};
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Ember>("p006");

}  // namespace
