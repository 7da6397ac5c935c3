// Surge paint: when its card is matched, the match's multiplier gains the current step; the next
// match's multiplier is fixed to 1.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class Surge : public PaintData {
 public:
  Surge() { rarity = Rarity::RARE; }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Surge>("p020");

}  // namespace
