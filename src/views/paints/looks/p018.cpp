// The look of the Twin Lilac paint: #7b4fd0, #c8a8ff and #ffd1e8 swirling on #f1e6ff.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class TwinLilacLook : public PaintVisual {
 public:
  TwinLilacLook() {
    bg_color = engine::Color::from_rgba8(0xf1, 0xe6, 0xff);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x7b, 0x4f, 0xd0));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xc8, 0xa8, 0xff));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xff, 0xd1, 0xe8));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<TwinLilacLook>("p018");

}  // namespace
