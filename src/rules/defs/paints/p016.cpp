// Orchard paint: when its card is matched, a set of four-leaf clovers joins and is matched too.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class Orchard : public PaintData {
 public:
  Orchard() { rarity = Rarity::RARE; }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Orchard>("p016");

}  // namespace
