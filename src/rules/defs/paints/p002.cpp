// Gold Leaf paint: +3 payout for its card when it is put on.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class GoldLeaf : public PaintData {};

[[maybe_unused]] const bool registered = PaintRegistry::add<GoldLeaf>("p002");

}  // namespace
