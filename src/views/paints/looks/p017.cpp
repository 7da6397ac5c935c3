// The look of the Hollow Blue paint: #0f5fa8, #69e3ff and #ffffff swirling on #e0f0ff.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class HollowBlueLook : public PaintVisual {
 public:
  HollowBlueLook() {
    bg_color = engine::Color::from_rgba8(0xe0, 0xf0, 0xff);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x0f, 0x5f, 0xa8));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x69, 0xe3, 0xff));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xff, 0xff, 0xff));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<HollowBlueLook>("p017");

}  // namespace
