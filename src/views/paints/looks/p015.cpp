// The look of the Second Chance paint: #2684ff, #7db4f2 and #d4e9ff swirling on #e3f1ff.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class SecondChanceLook : public PaintVisual {
 public:
  SecondChanceLook() {
    bg_color = engine::Color::from_rgba8(0xe3, 0xf1, 0xff);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x26, 0x84, 0xff));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x7d, 0xb4, 0xf2));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xd4, 0xe9, 0xff));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<SecondChanceLook>("p015");

}  // namespace
