// The look of the Second Chance paint: #2670e8, #ffd166 and #e8f3ff swirling on #e6f1ff.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class SecondChanceLook : public PaintVisual {
 public:
  SecondChanceLook() {
    bg_color = engine::Color::from_rgba8(0xe6, 0xf1, 0xff);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x26, 0x70, 0xe8));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xff, 0xd1, 0x66));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xe8, 0xf3, 0xff));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<SecondChanceLook>("p015");

}  // namespace
