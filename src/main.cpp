// The game's entry point: opens the window (or runs headless), starts the services in their
// order, puts the stage and its screen up, then runs frames on the real clock until asked to
// quit (the window's close button; SIGINT or SIGTERM from the terminal; or --frames N).
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/app.h"
#include "app/command_line.h"
#include "app/video_driver.h"
#include "rules/core/assets_folder.h"
#include "build_config.h"
#include "engine/canvas/viewport.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/folder_lock.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "engine/window/window.h"
#include "screens/showcase/showcase_screen.h"
#include "rules/platform/platform.h"
#include "media/stage/quit_watcher.h"
#include "media/stage/stage.h"

namespace {

std::atomic<bool> quit_signalled{false};

void on_quit_signal(int) {
  quit_signalled = true;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine arguments = command_line_parse(std::vector<std::string>(argv + 1, argv + argc));
  if (arguments.action == CommandLine::Action::HELP) {
    std::fputs(command_line_usage(argv[0]).c_str(), stdout);
    return 0;
  }
  if (arguments.action == CommandLine::Action::ERROR) {
    std::fprintf(stderr, "%s: %s\n%s", argv[0], arguments.error.c_str(),
                 command_line_usage(argv[0]).c_str());
    return 2;
  }

  std::signal(SIGINT, on_quit_signal);
  std::signal(SIGTERM, on_quit_signal);

  engine::log_info(std::string("Verlomi ") + build_config::version_text);
  // Without a window (no video, or none wanted) the game runs headless.
  std::unique_ptr<engine::Window> window;
  if (!arguments.headless) {
    window = engine::Window::create({.title = "Verlomi", .width = 1600, .height = 900});
    if (!window) engine::log_warning("[main] No window could be opened: running headless");
    const char* driver = SDL_GetCurrentVideoDriver();
    if (const auto warning = video_driver_warning(driver ? driver : ""); window && warning) {
      engine::log_warning(*warning);
    }
  }
  // One copy of the game at a time on a user data folder: two would write over each other's
  // saves. The hold lasts until the game ends.
  engine::FolderLock user_data_lock(engine::user_data_dir());
  if (user_data_lock.state() == engine::FolderLock::State::BUSY) {
    const std::string message = "Verlomi is already running on " + engine::user_data_dir() +
                                ": this copy quits without touching the player's files.";
    engine::log_error("[main] " + message);
    if (window) {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Verlomi", message.c_str(), window->native());
    }
    return 1;
  }
  if (user_data_lock.state() == engine::FolderLock::State::FAILED) {
    engine::log_warning("[main] cannot lock the user data folder: " + user_data_lock.error());
  } else {
    for (const std::string& path : engine::file_temporaries_remove(engine::user_data_dir())) {
      engine::log_info("[main] removed the unfinished save " + path);
    }
  }
  AppOptions options;
  options.window = window.get();
  options.stage = StageOptions{.window = window.get(), .assets_dir = assets_folder()};
  AppContext app(options);
  if (window) {
    app.platform().min_window_size_apply([&window](WindowSize size) {
      window->set_min_size({size.width, size.height});
    });
  }
  engine::SceneTree& tree = app.scene_tree();
  tree.get_root()->add_child(std::make_unique<QuitWatcher>(arguments.frames, &quit_signalled));
  Stage& stage = app.stage();
  stage.screens().add_child(std::make_unique<ShowcaseScreen>(stage));
  engine::SteadyClock clock;
  tree.run(clock);
  engine::log_info("Goodbye");
  return 0;
}
