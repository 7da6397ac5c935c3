// The look of the Orchard paint: #1e7a35, #4fbf5e and #e8423a swirling on #e0f5dc.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class OrchardLook : public PaintVisual {
 public:
  OrchardLook() {
    bg_color = engine::Color::from_rgba8(0xe0, 0xf5, 0xdc);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x1e, 0x7a, 0x35));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x4f, 0xbf, 0x5e));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xe8, 0x42, 0x3a));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<OrchardLook>("p016");

}  // namespace
