// Warm Orange paint: multiplier +1 after its card's match.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class WarmOrange : public PaintData {};

[[maybe_unused]] const bool registered = PaintRegistry::add<WarmOrange>("p021");

}  // namespace
