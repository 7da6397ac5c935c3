// Milliners Plum paint: when its card is matched, a bonus of one for each hat of the run.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class MillinersPlum : public PaintData {
 public:
  MillinersPlum() { rarity = Rarity::UNCOMMON; }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<MillinersPlum>("p022");

}  // namespace
