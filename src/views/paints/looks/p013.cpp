// The look of the Setting Amber paint: #c77800, #68ad2b and #ffe0a3 swirling on #fff0d6.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class SettingAmberLook : public PaintVisual {
 public:
  SettingAmberLook() {
    bg_color = engine::Color::from_rgba8(0xff, 0xf0, 0xd6);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0xc7, 0x78, 0x00));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x68, 0xad, 0x2b));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xff, 0xe0, 0xa3));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<SettingAmberLook>("p013");

}  // namespace
