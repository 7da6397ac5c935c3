// The look of the Dice Red paint: #a30b00, #e8574f and #ffffff swirling on #ffe1df.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class DiceRedLook : public PaintVisual {
 public:
  DiceRedLook() {
    bg_color = engine::Color::from_rgba8(0xff, 0xe1, 0xdf);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0xa3, 0x0b, 0x00));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xe8, 0x57, 0x4f));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xff, 0xff, 0xff));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<DiceRedLook>("p014");

}  // namespace
