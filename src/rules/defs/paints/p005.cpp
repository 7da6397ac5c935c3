// Bullseye paint: out of play: its card was always dealt into the centre of the board.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"

namespace {

class Bullseye : public PaintData {
 public:
  Bullseye() {
    out_of_play = true;
    spawn = Spawn::DISABLED;
  }

  bool on_add(CardData& card_data) override {
    card_data.placement |= CardData::Placement::CENTER;
    return true;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<Bullseye>("p005");

}  // namespace
