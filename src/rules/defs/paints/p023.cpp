// Confetti paint: after its card's match, every card on the board gets a bonus of 1 to 4 at random.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class Confetti : public PaintData {
 public:
  Confetti() { rarity = Rarity::RARE; }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Confetti>("p023");

}  // namespace
