// SettingsWindow: the few window operations the settings use, so that they run the same over
// the game's SDL window and over a fake window in tests (with screens of chosen sizes).
//
// Positions and sizes are in window pixels; screen bounds are in the desktop's coordinates,
// where the window's position lives too. A headless run has no window at all: the settings
// then apply nothing to one.
#pragma once

// A rectangle of the desktop: a window's place and size, or a screen's bounds.
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowRect&) const = default;
};

// Whether the player moved or resized the window since the last look.
struct WindowChanges {
  bool moved = false;
  bool resized = false;
};

class SettingsWindow {
 public:
  virtual ~SettingsWindow() = default;

  // Mode
  virtual void set_fullscreen(bool fullscreen) = 0;  // exclusive fullscreen
  // Whether the window lives inside another program's window (an editor's).
  virtual bool is_embedded() const = 0;

  // Place and size
  virtual WindowRect get_rect() const = 0;
  virtual void set_position(int x, int y) = 0;
  virtual void set_size(int width, int height) = 0;
  virtual void center() = 0;  // on the screen it is on

  // Screens. A screen whose bounds are unknown reports a size of 0 by 0.
  virtual int get_screen_count() const = 0;
  virtual int get_current_screen() const = 0;
  virtual WindowRect get_screen_bounds(int screen) const = 0;

  // Notices: the moves and resizes since the last call, leaving out those made through this
  // interface (the settings' own restoring is not the player's doing).
  virtual WindowChanges take_changes() = 0;
};
