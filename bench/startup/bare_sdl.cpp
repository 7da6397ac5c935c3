// The start-up benchmark's yardstick: the least a program on the game's libraries does before
// it can show anything. Windowed: SDL's video, a 1600 by 900 window (the game's), an
// accelerated renderer with vsync (the game's default), two cleared frames presented, then
// quit. With --headless: SDL's events only, two frames of events pumped, as the game does
// without a window. With --idle SECONDS: the same window cleared and presented 30 times a
// second (the game's power-saving frame cap) for that long, the floor of an idle screen.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int headless() {
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  for (int frame = 0; frame < 2; ++frame) SDL_PumpEvents();
  SDL_Quit();
  return 0;
}

// The frames: each waits for the rest of its 1/30 s after it is presented.
void frames_draw(SDL_Renderer* renderer, double seconds) {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 start = SDL_GetPerformanceCounter();
  const Uint64 frame = frequency / 30;
  const auto frames = static_cast<Uint64>(seconds * 30.0);
  for (Uint64 index = 0; index < frames; ++index) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 24, 20, 32, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const Uint64 next = start + (index + 1) * frame;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
  }
}

int windowed(double idle_seconds) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1600, 900,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1,
                                  SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                      SDL_RENDERER_TARGETTEXTURE)
             : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  if (idle_seconds > 0.0) {
    frames_draw(renderer, idle_seconds);
  } else {
    for (int frame = 0; frame < 2; ++frame) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
      }
      SDL_SetRenderDrawColor(renderer, 24, 20, 32, 255);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--headless") == 0) return headless();
  if (argc > 2 && std::strcmp(argv[1], "--idle") == 0) return windowed(std::atof(argv[2]));
  return windowed(0.0);
}
