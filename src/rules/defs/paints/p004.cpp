// Copper Wash paint: +1 payout for its card at each match.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class CopperWash : public PaintData {};

[[maybe_unused]] const bool registered = PaintRegistry::add<CopperWash>("p004");

}  // namespace
