// The look of the Fading paint: #8c8c8c, #bdbdbd and #e0e0e0 swirling on #eeeeee.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class FadingLook : public PaintVisual {
 public:
  FadingLook() {
    bg_color = engine::Color::from_rgba8(0xee, 0xee, 0xee);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x8c, 0x8c, 0x8c));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xbd, 0xbd, 0xbd));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xe0, 0xe0, 0xe0));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<FadingLook>("p901");

}  // namespace
