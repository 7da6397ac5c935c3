// Dice Red paint: when its card is matched, a bonus of 1 to 6 at random.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class DiceRed : public PaintData {};

[[maybe_unused]] const bool registered = PaintRegistry::add<DiceRed>("p014");

}  // namespace
