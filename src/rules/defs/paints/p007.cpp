// Echo Violet paint: when its card is revealed, the card's and the hats' reveal effects run once
// more.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class EchoViolet : public PaintData {
 public:
  EchoViolet() { rarity = Rarity::UNCOMMON; }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<EchoViolet>("p007");

}  // namespace
