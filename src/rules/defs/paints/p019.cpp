// Tide paint: -1 payout when its card is matched, +1 payout when it is left unmatched.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class Tide : public PaintData {
 public:
  Tide() { rarity = Rarity::RARE; }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Tide>("p019");

}  // namespace
