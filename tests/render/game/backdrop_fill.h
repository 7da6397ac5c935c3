// A flat backdrop over the whole canvas, so that the picture checks can tell what a view drew
// from what lies behind it. The pictures share one backdrop colour, a dark blue-grey that no
// view draws.
#pragma once

#include <memory>

#include "engine/canvas/color_rect.h"
#include "engine/core/color.h"
#include "engine/scene/node.h"

inline constexpr engine::Color kBackdrop{0.1f, 0.1f, 0.15f};

// Under `parent` (the viewport or the stage's backdrop layer); it lets the pointer through.
inline void backdrop_fill(engine::Node& parent, const engine::Color& colour = kBackdrop) {
  auto* backdrop = parent.add_child(std::make_unique<engine::ColorRect>());
  backdrop->set_color(colour);
  backdrop->set_size({1920, 1080});
  backdrop->set_mouse_filter(engine::MouseFilter::IGNORE);
}
