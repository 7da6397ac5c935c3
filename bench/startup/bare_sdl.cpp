// The start-up benchmark's yardstick: the least a program on the game's libraries does before
// it can show anything. Windowed: SDL's video, a 1600 by 900 window (the game's), an
// accelerated renderer with vsync (the game's default), two cleared frames presented, then
// quit. With --headless: SDL's events only, two frames of events pumped, as the game does
// without a window.
#include <SDL.h>

#include <cstdio>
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

int windowed() {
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
  for (int frame = 0; frame < 2; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 24, 20, 32, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool is_headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
  return is_headless ? headless() : windowed();
}
