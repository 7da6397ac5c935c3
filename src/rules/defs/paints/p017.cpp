// Hollow Blue paint: when its card is revealed, one coin for each empty slot of the board.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class HollowBlue : public PaintData {
 public:
  HollowBlue() { rarity = Rarity::UNCOMMON; }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<HollowBlue>("p017");

}  // namespace
