/*
 * Works out screen margins in two steps: screen_content_rect cuts the content rectangle to the
 * aspect limits in screen pixels, then screen_margins measures its distance from each edge and
 * scales that to viewport units.
 */
#include "views/screen/screen_margins.h"

#include <cmath>

#include "engine/canvas/control.h"

namespace {

// A margin that is whole but for the float error of the division must not gain a unit.
int round_up(double value) {
  // 12.00005 gives 12, while 12.01 still gives 13.
  constexpr double kSlack = 1e-4;
  return static_cast<int>(std::ceil(value - kSlack));
}

}  // namespace

engine::Rect2 screen_content_rect(const ScreenArea& area, const AspectLimits& limits) {
  engine::Rect2 rect = area.content;
  // An empty rectangle has no aspect, and a zero height would be divided by below.
  if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return rect;
  const float aspect = rect.size.x / rect.size.y;
  if (limits.min_aspect_ratio > 0.0f && aspect < limits.min_aspect_ratio) {
    // Too narrow: 1000 x 1000 with a minimum of 1.6 becomes 625 high and moves down 187.5.
    const float height = rect.size.x / limits.min_aspect_ratio;
    rect.position.y += (rect.size.y - height) * 0.5f;
    rect.size.y = height;
  } else if (limits.max_aspect_ratio > 0.0f && aspect > limits.max_aspect_ratio) {
    // Too wide: 2400 x 1000 with a maximum of 2 becomes 2000 wide and moves right 200.
    const float width = rect.size.y * limits.max_aspect_ratio;
    rect.position.x += (rect.size.x - width) * 0.5f;
    rect.size.x = width;
  }
  return rect;
}

std::array<int, 4> screen_margins(const ScreenArea& area, engine::Vec2 viewport_size,
                                  const AspectLimits& limits) {
  const engine::Vec2 screen = area.screen_size;
  // Without a screen size there is nothing to scale by, so the content gets no margins.
  if (screen.x <= 0.0f || screen.y <= 0.0f) return {0, 0, 0, 0};
  const engine::Rect2 content = screen_content_rect(area, limits);
  // Each axis has its own factor, as the viewport need not have the screen's proportions. A 200
  // pixel band on a 2400 wide screen is 100 units in a 1200 wide viewport.
  const double factor_x = static_cast<double>(viewport_size.x) / screen.x;
  const double factor_y = static_cast<double>(viewport_size.y) / screen.y;
  std::array<int, 4> margins{};
  margins[engine::SIDE_LEFT] = round_up(content.position.x * factor_x);
  margins[engine::SIDE_TOP] = round_up(content.position.y * factor_y);
  margins[engine::SIDE_RIGHT] = round_up((screen.x - content.end().x) * factor_x);
  margins[engine::SIDE_BOTTOM] = round_up((screen.y - content.end().y) * factor_y);
  return margins;
}
