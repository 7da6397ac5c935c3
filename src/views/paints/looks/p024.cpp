// The look of the Mirror paint: #8a94a6, #e6ebf2 and #ffffff swirling on #f2f4f7.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class MirrorLook : public PaintVisual {
 public:
  MirrorLook() {
    bg_color = engine::Color::from_rgba8(0xf2, 0xf4, 0xf7);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x8a, 0x94, 0xa6));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xe6, 0xeb, 0xf2));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xff, 0xff, 0xff));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<MirrorLook>("p024");

}  // namespace
