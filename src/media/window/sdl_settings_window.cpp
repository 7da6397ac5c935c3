/*
 * Forwards the settings' calls to the window and keeps the last seen rectangle, against which
 * take_changes() measures. Each setter refreshes it, so a change made through this adapter is not
 * reported back as news.
 */
#include "media/window/sdl_settings_window.h"

#include <SDL.h>

#include "engine/window/window.h"

SdlSettingsWindow::SdlSettingsWindow(engine::Window& window) : window_(window) {
  seen_ = get_rect();
}

void SdlSettingsWindow::set_fullscreen(bool fullscreen) {
  window_.set_fullscreen(fullscreen);
  // Read back rather than assumed, since switching mode may alter both place and size.
  seen_ = get_rect();
}

bool SdlSettingsWindow::is_embedded() const {
  return window_.is_embedded();
}

WindowRect SdlSettingsWindow::get_rect() const {
  const engine::Vec2i position = window_.get_position();
  const engine::Vec2i size = window_.get_size();
  return {position.x, position.y, size.x, size.y};
}

void SdlSettingsWindow::set_position(int x, int y) {
  window_.set_position({x, y});
  seen_ = get_rect();
}

void SdlSettingsWindow::set_size(int width, int height) {
  window_.set_size({width, height});
  seen_ = get_rect();
}

void SdlSettingsWindow::center() {
  window_.center();
  seen_ = get_rect();
}

int SdlSettingsWindow::get_screen_count() const {
  return window_.get_screen_count();
}

int SdlSettingsWindow::get_current_screen() const {
  return window_.get_current_screen();
}

WindowRect SdlSettingsWindow::get_screen_bounds(int screen) const {
  // engine::Window gives a screen's size only; the settings need its place as well.
  SDL_Rect bounds{};
  // The index test spares SDL a negative screen; either failure gives a default WindowRect.
  if (screen < 0 || SDL_GetDisplayBounds(screen, &bounds) != 0) return {};
  return {bounds.x, bounds.y, bounds.w, bounds.h};
}

WindowChanges SdlSettingsWindow::take_changes() {
  const WindowRect now = get_rect();
  WindowChanges changes;
  changes.moved = now.x != seen_.x || now.y != seen_.y;
  changes.resized = now.width != seen_.width || now.height != seen_.height;
  // Moves the mark on, so a second call with no change in between reports nothing.
  seen_ = now;
  return changes;
}
