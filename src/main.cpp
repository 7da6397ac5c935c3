// The game's entry point: starts the singletons, runs frames until asked to quit.
#include <cstdio>

#include "build_config.h"

int main() {
  std::printf("Verlomi %s\n", build_config::version_text);
  return 0;
}
