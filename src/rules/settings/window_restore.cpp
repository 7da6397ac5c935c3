/*
 * Puts the window back where a stored rectangle says, provided it can still be seen there. The
 * stored size is tested against the current screen alone, the stored position against every
 * screen. Each path that sets a size does so before placing the window, and every path without a
 * usable position ends in centring.
 */
#include "rules/settings/window_restore.h"

#include <cstdint>

#include "engine/core/log.h"
#include "rules/settings/settings_window.h"

namespace {

constexpr int kFullWidth = 1920;
constexpr int kFullHeight = 1080;

bool on_some_screen(const SettingsWindow& window, const WindowRect& rect) {
  const int count = window.get_screen_count();
  for (int screen = 0; screen < count; ++screen) {
    if (window_rects_overlap(rect, window.get_screen_bounds(screen))) return true;
  }
  return false;
}

}  // namespace

bool window_rects_overlap(const WindowRect& a, const WindowRect& b) {
  // In 64 bits: a stored corner near the int range plus its size would overflow.
  using Wide = std::int64_t;
  // Strict, so rectangles that only touch do not overlap: a window at x 1920 beside a screen
  // spanning 0 to 1920 fails, since 1920 < 0 + 1920 is false.
  const auto before = [](Wide start, Wide other_start, Wide other_size) {
    return start < other_start + other_size;
  };
  return before(a.x, b.x, b.width) && before(b.x, a.x, a.width) && before(a.y, b.y, b.height) &&
         before(b.y, a.y, a.height);
}

void window_rect_restore(SettingsWindow& window, const WindowRect& stored) {
  engine::log_info("[settings] attempt to restore window position and size");
  const WindowRect screen = window.get_screen_bounds(window.get_current_screen());
  if (stored.width < 1 || stored.height < 1) {
    engine::log_info("[settings] stored window size is empty, centring the window");
    window.center();
    return;
  }
  if (stored.width <= screen.width && stored.height <= screen.height) {
    engine::log_info("[settings] window fit in the screen");
    window.set_size(stored.width, stored.height);
    if (on_some_screen(window, stored)) {
      window.set_position(stored.x, stored.y);
    } else {
      engine::log_info("[settings] stored window position is off every screen, centring it");
      window.center();
    }
    return;
  }
  // A screen with a zero side always gets here, as stored sides are at least 1 and cannot fit; its
  // size must not be passed to set_size.
  if (screen.width == 0 || screen.height == 0) {
    engine::log_error("[player_setttings] invalid screen size");
  } else if (screen.width < kFullWidth || screen.height < kFullHeight) {
    window.set_size(screen.width, screen.height);
  }
  window.center();
}
