// The look of the Starlight paint: #3b3f9e, #8f95f2 and #fdf6c8 swirling on #e6e8ff.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class StarlightLook : public PaintVisual {
 public:
  StarlightLook() {
    bg_color = engine::Color::from_rgba8(0xe6, 0xe8, 0xff);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x3b, 0x3f, 0x9e));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x8f, 0x95, 0xf2));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xfd, 0xf6, 0xc8));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<StarlightLook>("p003");

}  // namespace
