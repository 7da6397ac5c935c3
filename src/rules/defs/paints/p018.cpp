// Twin Lilac paint: multiplier +2 for a match in which another card is painted too.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class TwinLilac : public PaintData {
 public:
  TwinLilac() { rarity = Rarity::UNCOMMON; }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<TwinLilac>("p018");

}  // namespace
