// The look of the Surge paint: #af24ff, #3930ba and #ff69e3 swirling on #f3e0ff.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class SurgeLook : public PaintVisual {
 public:
  SurgeLook() {
    bg_color = engine::Color::from_rgba8(0xf3, 0xe0, 0xff);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0xaf, 0x24, 0xff));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x39, 0x30, 0xba));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xff, 0x69, 0xe3));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<SurgeLook>("p020");

}  // namespace
