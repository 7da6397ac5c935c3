// The look of the Twin Lilac paint: #9a63e8, #35c78f and #dcc8ff swirling on #f1e6ff.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class TwinLilacLook : public PaintVisual {
 public:
  TwinLilacLook() {
    bg_color = engine::Color::from_rgba8(0xf1, 0xe6, 0xff);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x9a, 0x63, 0xe8));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x35, 0xc7, 0x8f));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xdc, 0xc8, 0xff));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<TwinLilacLook>("p018");

}  // namespace
