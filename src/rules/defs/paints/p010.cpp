// Lucky Green paint: one reveal in four of its card collects 25 coins.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class LuckyGreen : public PaintData {};

[[maybe_unused]] const bool registered = PaintRegistry::add<LuckyGreen>("p010");

}  // namespace
