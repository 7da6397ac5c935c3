// The look of the Tide paint: #0b5f73, #2da7ba and #a3e4ec swirling on #dcf3f5.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class TideLook : public PaintVisual {
 public:
  TideLook() {
    bg_color = engine::Color::from_rgba8(0xdc, 0xf3, 0xf5);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x0b, 0x5f, 0x73));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x2d, 0xa7, 0xba));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xa3, 0xe4, 0xec));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<TideLook>("p019");

}  // namespace
