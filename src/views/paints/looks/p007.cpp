// The look of the Echo Violet paint: #4b1c94, #8a4fe0 and #d9c2ff swirling on #e9dcff.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class EchoVioletLook : public PaintVisual {
 public:
  EchoVioletLook() {
    bg_color = engine::Color::from_rgba8(0xe9, 0xdc, 0xff);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x4b, 0x1c, 0x94));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x8a, 0x4f, 0xe0));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xd9, 0xc2, 0xff));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<EchoVioletLook>("p007");

}  // namespace
