/*
 * Opens an SDL window with its renderer and passes size, place, screen and fullscreen requests on
 * to SDL, which holds that state. Creation goes from video subsystem to window to renderer, and
 * destruction undoes it in reverse. The canvas follows the drawable size in pixels, while pointer
 * positions are mapped by the window size, as the two differ on high-DPI screens.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/window/canvas_scale.h"

namespace engine {

std::unique_ptr<Window> Window::create(const WindowOptions& options) {
  // The constructor is private, which rules out make_unique. From here on the destructor undoes
  // whatever was reached, so a failing step only has to return null.
  std::unique_ptr<Window> window(new Window());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log_error(std::string("[window] fail to start video: ") + SDL_GetError());
    return nullptr;
  }
  // Set only once SDL has started video, so the destructor gives back just the reference taken
  // here.
  window->video_started_ = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!window->window_) {
    log_error(std::string("[window] fail to open window: ") + SDL_GetError());
    return nullptr;
  }
  window->renderer_ =
      SdlRenderer::create_for_window(window->window_, options.software_renderer, options.vsync);
  if (!window->renderer_) return nullptr;
  window->vsync_ = options.vsync;
  // The other methods here leave this transform alone, so it has to be set again when the drawable
  // size changes.
  window->renderer_->set_canvas_transform(window->get_canvas_transform());
  return window;
}

Window::~Window() {
  renderer_.reset();  // before its window
  if (window_) SDL_DestroyWindow(window_);
  if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::set_fullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN : 0) != 0)
    log_error(std::string("[window] fail to change fullscreen: ") + SDL_GetError());
}

// Also true for SDL's desktop fullscreen, whose flag contains this bit.
bool Window::is_fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::set_title(const std::string& title) {
  SDL_SetWindowTitle(window_, title.c_str());
}

Vec2i Window::get_size() const {
  Vec2i size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

void Window::set_size(Vec2i size) {
  // A size with a zero or negative side is ignored and the window keeps its own.
  if (size.x > 0 && size.y > 0) SDL_SetWindowSize(window_, size.x, size.y);
}

Vec2i Window::get_position() const {
  Vec2i position;
  SDL_GetWindowPosition(window_, &position.x, &position.y);
  return position;
}

void Window::set_position(Vec2i position) {
  SDL_SetWindowPosition(window_, position.x, position.y);
}

Vec2i Window::get_min_size() const {
  Vec2i size;
  SDL_GetWindowMinimumSize(window_, &size.x, &size.y);
  return size;
}

void Window::set_min_size(Vec2i size) {
  SDL_SetWindowMinimumSize(window_, size.x, size.y);
}

void Window::center() {
  const int screen = get_current_screen();
  // Plain SDL_WINDOWPOS_CENTERED means the first display, so the screen's index is packed into the
  // position.
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(screen),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(screen));
}

int Window::get_screen_count() const {
  const int count = SDL_GetNumVideoDisplays();
  // SDL reports failure as a negative number; 0 lets a loop over the screens simply do nothing.
  return count > 0 ? count : 0;
}

Vec2i Window::get_screen_size(int screen) const {
  SDL_Rect bounds{};
  if (screen < 0 || SDL_GetDisplayBounds(screen, &bounds) != 0) return {};
  return {bounds.w, bounds.h};
}

Vec2i Window::get_screen_position(int screen) const {
  SDL_Rect bounds{};
  // An unknown screen gives 0, 0, which is also a real screen's corner, so the result alone cannot
  // tell them apart.
  if (screen < 0 || SDL_GetDisplayBounds(screen, &bounds) != 0) return {};
  return {bounds.x, bounds.y};
}

int Window::get_current_screen() const {
  const int screen = SDL_GetWindowDisplayIndex(window_);
  return screen >= 0 ? screen : 0;
}

void Window::set_vsync(bool enabled) {
  // When the renderer refuses, is_vsync() keeps its earlier answer.
  if (renderer_->set_vsync(enabled)) vsync_ = enabled;
}

Vec2i Window::drawable_size() const {
  // The window's own drawable size, whatever target is being drawn into now.
  Vec2i size;
  SDL_GetRendererOutputSize(renderer_->native(), &size.x, &size.y);
  return size;
}

Vec2 Window::get_canvas_size() const {
  return canvas_size_for(drawable_size());
}
Transform2D Window::get_canvas_transform() const {
  return canvas_transform_for(drawable_size());
}

Vec2 Window::window_to_canvas(Vec2 window_position) const {
  // Uses the window size, as the pointer does: in a 1600 by 900 window the scale is 0.833, so
  // (800, 450) lands on (960, 540) whatever the drawable size.
  return canvas_transform_for(get_size()).affine_inverse().xform(window_position);
}

Renderer& Window::renderer() {
  return *renderer_;
}

}  // namespace engine
