// The look of the Confetti paint: #eb1076, #2684ff and #f5c542 swirling on #fffbe6.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class ConfettiLook : public PaintVisual {
 public:
  ConfettiLook() {
    bg_color = engine::Color::from_rgba8(0xff, 0xfb, 0xe6);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0xeb, 0x10, 0x76));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x26, 0x84, 0xff));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xf5, 0xc5, 0x42));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<ConfettiLook>("p023");

}  // namespace
