// SdlSettingsWindow: the settings' view of the game's SDL window (engine::Window).
//
// SDL reports moves and resizes as events that the input layer pumps; the settings only need
// to know that one happened, so this adapter compares the window's place and size with what
// it saw last, once per take_changes().
#pragma once

#include "rules/settings/settings_window.h"

namespace engine {
class Window;
}

class SdlSettingsWindow : public SettingsWindow {
 public:
  // The window must outlive the adapter.
  explicit SdlSettingsWindow(engine::Window& window);

  // Mode
  void set_fullscreen(bool fullscreen) override;
  bool is_embedded() const override;

  // Place and size
  WindowRect get_rect() const override;
  void set_position(int x, int y) override;
  void set_size(int width, int height) override;
  void center() override;

  // Screens
  int get_screen_count() const override;
  int get_current_screen() const override;
  WindowRect get_screen_bounds(int screen) const override;

  // Notices
  WindowChanges take_changes() override;

 private:
  engine::Window& window_;
  WindowRect seen_;  // the place and size at the last look or after our own change
};
