// Window: the game's SDL2 window with its renderer, and the display services around it.
//
// It owns the SDL video subsystem for as long as it lives, the SDL_Window and the
// SdlRenderer drawing into it. Sizes and positions are in window pixels; drawing goes
// through the 1080-high logical canvas (canvas_scale.h). Event pumping is the input
// layer's; this class only answers and changes.
//
//   auto window = engine::Window::create({.title = "Verlomi", .width = 1600, .height = 900});
//   if (!window) return 1;                      // logged
//   window->set_min_size({1280, 720});
//   window->renderer().set_canvas_transform(window->get_canvas_transform());
#pragma once

#include <memory>
#include <string>

#include "engine/core/math2d.h"

struct SDL_Window;

namespace engine {

class Renderer;
class SdlRenderer;

struct WindowOptions {
  std::string title = "Verlomi";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool hidden = false;
  bool software_renderer = false;  // tests take SDL's software renderer
  bool vsync = true;
};

class Window {
 public:
  // Null when SDL has no video or cannot open the window (logged).
  static std::unique_ptr<Window> create(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Mode. Fullscreen is exclusive; leaving it gives back the windowed size.
  void set_fullscreen(bool fullscreen);
  bool is_fullscreen() const;
  // Whether it lives inside another program's window (never, for an SDL window).
  bool is_embedded() const { return false; }
  void set_title(const std::string& title);

  // Size and place
  Vec2i get_size() const;
  void set_size(Vec2i size);
  Vec2i get_position() const;
  void set_position(Vec2i position);
  Vec2i get_min_size() const;
  void set_min_size(Vec2i size);
  // Centres the window on the screen it is on.
  void center();

  // Screens. A screen whose size is unknown reports 0 by 0.
  int get_screen_count() const;
  Vec2i get_screen_size(int screen) const;
  Vec2i get_screen_position(int screen) const;  // its top-left corner on the desktop
  int get_current_screen() const;               // 0 when SDL cannot tell

  // Frame pacing. The cap is only kept here: the frame loop reads it (0: no cap).
  void set_vsync(bool enabled);
  bool is_vsync() const { return vsync_; }
  void set_max_fps(int fps) { max_fps_ = fps > 0 ? fps : 0; }
  int get_max_fps() const { return max_fps_; }

  // Canvas: its size and mapping for the current drawable size, and pointer positions (in
  // window pixels) mapped onto it.
  Vec2 get_canvas_size() const;
  Transform2D get_canvas_transform() const;
  Vec2 window_to_canvas(Vec2 window_position) const;

  Renderer& renderer();
  SdlRenderer& sdl_renderer() { return *renderer_; }
  SDL_Window* native() const { return window_; }

 private:
  Window() = default;
  Vec2i drawable_size() const;

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  bool vsync_ = true;
  int max_fps_ = 0;
  bool video_started_ = false;  // this window holds a reference on SDL's video subsystem
};

}  // namespace engine
