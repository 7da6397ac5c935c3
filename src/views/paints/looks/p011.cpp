// The look of the Scout Gray paint: #4d5866, #9aa7b8 and #dfe5ec swirling on #eceff2.
#include "engine/core/color.h"
#include "engine/gfx/material.h"
#include "views/paints/paint_visual.h"

namespace {

class ScoutGrayLook : public PaintVisual {
 public:
  ScoutGrayLook() {
    bg_color = engine::Color::from_rgba8(0xec, 0xef, 0xf2);
    main_material->set_parameter("spin_rotation", 0.0f);
    main_material->set_parameter("colour_1", engine::Color::from_rgba8(0x4d, 0x58, 0x66));
    main_material->set_parameter("colour_2", engine::Color::from_rgba8(0x9a, 0xa7, 0xb8));
    main_material->set_parameter("colour_3", engine::Color::from_rgba8(0xdf, 0xe5, 0xec));
  }
};

[[maybe_unused]] const bool registered = PaintVisualRegistry::add<ScoutGrayLook>("p011");

}  // namespace
