// The look of the Seers Teal paint: #1f9e8f, #7fe0d2 and #e8fffb swirling on #dff5f2.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class SeersTealLook : public PaintVisual {
 public:
  SeersTealLook() {
    bg_color = engine::Color::from_rgba8(0xdf, 0xf5, 0xf2);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x1f, 0x9e, 0x8f));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x7f, 0xe0, 0xd2));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xe8, 0xff, 0xfb));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<SeersTealLook>("p001");

}  // namespace
