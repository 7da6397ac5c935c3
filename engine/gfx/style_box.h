// StyleBox: how a panel looks: fill, border, rounded corners and a soft shadow.
//
// A plain struct, set field by field (no theme lookup). Sides are left, top, right, bottom;
// corners are top-left, top-right, bottom-right, bottom-left. The content margins tell
// containers such as a Panel how far in their children sit.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math2d.h"

namespace engine {

struct StyleBox {
  Color bg_color{0.6f, 0.6f, 0.6f, 1.0f};
  bool draw_center = true;

  Color border_color{0.8f, 0.8f, 0.8f, 1.0f};
  std::array<float, 4> border_width{0, 0, 0, 0};  // left, top, right, bottom

  std::array<float, 4> corner_radius{0, 0, 0, 0};  // top-left, top-right, bottom-right, bottom-left
  int corner_detail = 8;                           // segments per rounded corner

  Color shadow_color{0, 0, 0, 0.6f};
  float shadow_size = 0.0f;  // width of the soft edge; 0: no shadow
  Vec2 shadow_offset;

  std::array<float, 4> content_margin{0, 0, 0, 0};  // left, top, right, bottom

  bool operator==(const StyleBox&) const = default;

  // Setters for the common case of equal sides and corners.
  StyleBox& set_border_width_all(float width) {
    border_width = {width, width, width, width};
    return *this;
  }
  StyleBox& set_corner_radius_all(float radius) {
    corner_radius = {radius, radius, radius, radius};
    return *this;
  }
  StyleBox& set_content_margin_all(float margin) {
    content_margin = {margin, margin, margin, margin};
    return *this;
  }
};

}  // namespace engine
