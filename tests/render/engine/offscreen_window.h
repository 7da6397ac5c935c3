// The window the picture tests draw in: hidden, SDL's software renderer, no vsync (the test
// run sets SDL_VIDEODRIVER=offscreen, so no display is needed).
#pragma once

#include <memory>

#include "engine/window/window.h"

namespace render_test {

inline std::unique_ptr<engine::Window> offscreen_window(int width, int height) {
  return engine::Window::create({.title = "picture test",
                                 .width = width,
                                 .height = height,
                                 .hidden = true,
                                 .software_renderer = true,
                                 .vsync = false});
}

}  // namespace render_test
