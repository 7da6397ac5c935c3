// Scout Gray paint: when its card is matched, identifies one unidentified card on the board.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class ScoutGray : public PaintData {};

[[maybe_unused]] const bool registered = PaintRegistry::add<ScoutGray>("p011");

}  // namespace
