// The look of the Night Blue paint: #1b2a4a, #35507f and #7d95c8 swirling on #dde6f5.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class NightBlueLook : public PaintVisual {
 public:
  NightBlueLook() {
    bg_color = engine::Color::from_rgba8(0xdd, 0xe6, 0xf5);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x1b, 0x2a, 0x4a));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x35, 0x50, 0x7f));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0x7d, 0x95, 0xc8));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<NightBlueLook>("p008");

}  // namespace
