// A flat backdrop over the whole canvas, so that the picture checks can tell what a view drew
// from what lies behind it.
#pragma once

#include <memory>

#include "engine/canvas/color_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/core/color.h"

inline void backdrop_fill(engine::Viewport& viewport, const engine::Color& colour) {
  auto* backdrop = viewport.add_child(std::make_unique<engine::ColorRect>());
  backdrop->set_color(colour);
  backdrop->set_size({1920, 1080});
  backdrop->set_mouse_filter(engine::MouseFilter::IGNORE);
}
