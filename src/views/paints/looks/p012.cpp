// The look of the Crowd Pink paint: #c2186b, #ff8fc8 and #ffd1e8 swirling on #ffe3f1.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class CrowdPinkLook : public PaintVisual {
 public:
  CrowdPinkLook() {
    bg_color = engine::Color::from_rgba8(0xff, 0xe3, 0xf1);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0xc2, 0x18, 0x6b));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xff, 0x8f, 0xc8));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xff, 0xd1, 0xe8));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<CrowdPinkLook>("p012");

}  // namespace
