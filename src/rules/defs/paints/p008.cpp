// Night Blue paint: gives its card the second card back.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class NightBlue : public PaintData {};

[[maybe_unused]] const bool registered = PaintRegistry::add<NightBlue>("p008");

}  // namespace
