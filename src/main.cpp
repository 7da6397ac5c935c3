// The game's entry point: starts the services in their order, then runs frames on the real
// clock until asked to quit (a window's close button once there is a window; SIGINT or SIGTERM
// from the terminal; or --frames N for a bounded headless run).
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app.h"
#include "build_config.h"
#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

namespace {

std::atomic<bool> quit_signalled{false};

void on_quit_signal(int) { quit_signalled = true; }

// Turns a quit request from outside into a clean stop at the end of the current frame, and
// counts frames for a bounded run.
class QuitWatcher : public engine::Node {
 public:
  explicit QuitWatcher(long frame_limit) : engine::Node("QuitWatcher"), frames_left_(frame_limit) {
    set_pause_mode(engine::PauseMode::ALWAYS);
  }
  void process(double) override {
    if (frames_left_ > 0 && --frames_left_ == 0) get_tree()->quit();
    if (quit_signalled) get_tree()->quit();
  }

 private:
  long frames_left_;  // 0: no limit
};

struct Arguments {
  long frames = 0;
  bool help = false;
  bool valid = true;
};

Arguments parse_arguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      char* end = nullptr;
      arguments.frames = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || arguments.frames <= 0) arguments.valid = false;
    } else if (std::strcmp(argv[i], "--help") == 0) {
      arguments.help = true;
    } else {
      arguments.valid = false;
    }
  }
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments arguments = parse_arguments(argc, argv);
  if (arguments.help || !arguments.valid) {
    std::printf("Usage: %s [--frames N]\n  --frames N  quit by itself after N frames\n", argv[0]);
    return arguments.valid ? 0 : 2;
  }

  std::signal(SIGINT, on_quit_signal);
  std::signal(SIGTERM, on_quit_signal);

  engine::log_info(std::string("Verlomi ") + build_config::version_text);
  AppContext app;
  engine::SceneTree& tree = app.scene_tree();
  tree.get_root()->add_child(std::make_unique<QuitWatcher>(arguments.frames));

  engine::SteadyClock clock;
  tree.run(clock);
  engine::log_info("Goodbye");
  return 0;
}
