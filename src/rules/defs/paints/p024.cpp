// Mirror paint: out of play: copies of its matched card joined the board for the round.
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class Mirror : public PaintData {
 public:
  Mirror() {
    out_of_play = true;
    rarity = Rarity::EXOTIC;
    spawn = Spawn::DISABLED;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Mirror>("p024");

}  // namespace
