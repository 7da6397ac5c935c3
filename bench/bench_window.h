// The window the drawing benchmarks draw in: 1920 by 1080, hidden, SDL's software renderer in
// the offscreen driver (unless another driver is asked for), no vsync.
#pragma once

#include <stdlib.h>

#include <memory>

#include "engine/window/window.h"

namespace bench {

inline std::unique_ptr<engine::Window> offscreen_window() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  return engine::Window::create({.title = "bench",
                                 .width = 1920,
                                 .height = 1080,
                                 .hidden = true,
                                 .software_renderer = true,
                                 .vsync = false});
}

}  // namespace bench
