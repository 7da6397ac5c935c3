// Second Chance paint: the first time in a round that its card is left unmatched, one more turn.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class SecondChance : public PaintData {};

[[maybe_unused]] const bool registered = PaintRegistry::add<SecondChance>("p015");

}  // namespace
