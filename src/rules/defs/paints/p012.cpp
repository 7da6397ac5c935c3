// Crowd Pink paint: when its card is revealed, a bonus for each card in the slots next to it.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class CrowdPink : public PaintData {
 public:
  CrowdPink() { rarity = Rarity::UNCOMMON; }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<CrowdPink>("p012");

}  // namespace
