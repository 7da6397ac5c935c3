// FakeSettingsWindow: a window for the settings' tests, on screens of chosen bounds.
//
// The settings' own calls change it silently; player_move and player_resize stand for the
// player dragging it, and are reported once by the next take_changes().
#pragma once

#include <utility>
#include <vector>

#include "rules/settings/settings_window.h"

class FakeSettingsWindow : public SettingsWindow {
 public:
  explicit FakeSettingsWindow(std::vector<WindowRect> screens = {{0, 0, 1920, 1080}},
                              WindowRect rect = {100, 100, 1280, 720})
      : screens_(std::move(screens)), rect_(rect) {}

  // What the player does.
  void player_move(int x, int y) {
    rect_.x = x;
    rect_.y = y;
    changes_.moved = true;
  }
  void player_resize(int width, int height) {
    rect_.width = width;
    rect_.height = height;
    changes_.resized = true;
  }

  // What the settings did.
  bool fullscreen() const { return fullscreen_; }
  int centred() const { return centred_; }
  bool touched() const { return touched_; }
  void set_embedded(bool embedded) { embedded_ = embedded; }
  void set_current_screen(int screen) { current_screen_ = screen; }

  // SettingsWindow
  void set_fullscreen(bool fullscreen) override {
    fullscreen_ = fullscreen;
    touched_ = true;
  }
  bool is_embedded() const override { return embedded_; }
  WindowRect get_rect() const override { return rect_; }
  void set_position(int x, int y) override {
    rect_.x = x;
    rect_.y = y;
    touched_ = true;
  }
  void set_size(int width, int height) override {
    rect_.width = width;
    rect_.height = height;
    touched_ = true;
  }
  void center() override {
    const WindowRect screen = get_screen_bounds(current_screen_);
    rect_.x = screen.x + (screen.width - rect_.width) / 2;
    rect_.y = screen.y + (screen.height - rect_.height) / 2;
    ++centred_;
    touched_ = true;
  }
  int get_screen_count() const override { return static_cast<int>(screens_.size()); }
  int get_current_screen() const override { return current_screen_; }
  WindowRect get_screen_bounds(int screen) const override {
    if (screen < 0 || screen >= get_screen_count()) return {};
    return screens_[static_cast<std::size_t>(screen)];
  }
  WindowChanges take_changes() override { return std::exchange(changes_, {}); }

 private:
  std::vector<WindowRect> screens_;
  WindowRect rect_;
  WindowChanges changes_;
  int current_screen_ = 0;
  int centred_ = 0;
  bool fullscreen_ = false;
  bool embedded_ = false;
  bool touched_ = false;
};
