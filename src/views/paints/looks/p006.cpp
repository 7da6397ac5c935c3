// The look of the Ember paint: #c4380e, #fc7703 and #ffd166 swirling on #ffe6d1.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class EmberLook : public PaintVisual {
 public:
  EmberLook() {
    bg_color = engine::Color::from_rgba8(0xff, 0xe6, 0xd1);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0xc4, 0x38, 0x0e));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0xfc, 0x77, 0x03));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xff, 0xd1, 0x66));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<EmberLook>("p006");

}  // namespace
