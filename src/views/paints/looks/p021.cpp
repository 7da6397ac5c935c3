// The look of the Warm Orange paint: #de691b, #ffa552 and #ffe0bd swirling on #fff0e0.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class WarmOrangeLook : public PaintVisual {
 public:
  WarmOrangeLook() {
    bg_color = engine::Color::from_rgba8(0xff, 0xf0, 0xe0);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0xde, 0x69, 0x1b));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xff, 0xa5, 0x52));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xff, 0xe0, 0xbd));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<WarmOrangeLook>("p021");

}  // namespace
