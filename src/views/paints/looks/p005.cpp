// The look of the Bullseye paint: #d8413a, #ffffff and #f08a84 swirling on #ffe3e3.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class BullseyeLook : public PaintVisual {
 public:
  BullseyeLook() {
    bg_color = engine::Color::from_rgba8(0xff, 0xe3, 0xe3);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0xd8, 0x41, 0x3a));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xff, 0xff, 0xff));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xf0, 0x8a, 0x84));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<BullseyeLook>("p005");

}  // namespace
