// The look of the Hourglass Sand paint: #b38a4a, #e8c98a and #fff6e0 swirling on #fbf0d9.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class HourglassSandLook : public PaintVisual {
 public:
  HourglassSandLook() {
    bg_color = engine::Color::from_rgba8(0xfb, 0xf0, 0xd9);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0xb3, 0x8a, 0x4a));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xe8, 0xc9, 0x8a));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xff, 0xf6, 0xe0));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<HourglassSandLook>("p009");

}  // namespace
