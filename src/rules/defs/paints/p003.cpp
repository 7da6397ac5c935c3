// Starlight paint: 250 experience whenever its card is matched.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class Starlight : public PaintData {};

[[maybe_unused]] const bool registered = PaintRegistry::add<Starlight>("p003");

}  // namespace
