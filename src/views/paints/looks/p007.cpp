// The look of the Echo Violet paint: #6a2fb8, #a77ce0 and #e2d1ff swirling on #efe2ff.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class EchoVioletLook : public PaintVisual {
 public:
  EchoVioletLook() {
    bg_color = engine::Color::from_rgba8(0xef, 0xe2, 0xff);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x6a, 0x2f, 0xb8));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xa7, 0x7c, 0xe0));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xe2, 0xd1, 0xff));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<EchoVioletLook>("p007");

}  // namespace
