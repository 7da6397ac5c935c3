#include "media/stage/screen_area.h"

ScreenArea screen_area_window(engine::Vec2 window_size) {
  return {window_size, engine::Rect2({}, window_size)};
}

ScreenArea screen_area_display(engine::Vec2 display_size, const engine::Rect2& safe_area) {
  // The safe area's top and bottom insets are left to the screens themselves.
  return {display_size,
          engine::Rect2(safe_area.position.x, 0.0f, safe_area.size.x, display_size.y)};
}
