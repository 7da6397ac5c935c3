// The game's entry point: opens the window (or runs headless; the sound device opens and closes
// on a thread of its own beside the window), starts the services in their order, puts the stage and
// the main menu up, then runs frames on the real clock until asked to quit (the window's close
// button; SIGINT or SIGTERM from the terminal; --frames N; or
// --quit-when-ready, once the main menu takes input).
// With --match it plays one round of the match room instead (in a window, or headless with
// the bot) and prints its outcome.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "app/main_menu_wiring.h"
#include "app/match_run.h"
#include "app/run_room_makers.h"
#include "app/user_data_hold.h"
#include "app/video_driver.h"
#include "build_config.h"
#include "engine/audio/background_audio_device.h"
#include "engine/canvas/viewport.h"
#include "engine/core/log.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "engine/window/window.h"
#include "media/stage/quit_watcher.h"
#include "media/stage/stage.h"
#include "rules/core/assets_folder.h"
#include "rules/platform/platform.h"

namespace {

std::atomic<bool> quit_signalled{false};

void on_quit_signal(int) {
  quit_signalled = true;
}

// The game itself, from its services' start to their end, once the user data is held.
void game_run(const AppOptions& options, const CommandLine& arguments) {
  AppContext app(options);
  engine::Window* window = options.window;
  if (window) {
    app.platform().min_window_size_apply([window](WindowSize size) {
      window->set_min_size({size.width, size.height});
    });
  }
  engine::SceneTree& tree = app.scene_tree();
  auto* watcher =
      tree.get_root()->add_child(std::make_unique<QuitWatcher>(arguments.frames, &quit_signalled));
  Stage& stage = app.stage();
  const RunRoomMakers rooms = run_room_makers(app);
  engine::Node* menu = stage.screens().add_child(main_menu_make(app, rooms));
  if (arguments.quit_when_ready) {
    watcher->quit_when_ready(
        [ref = engine::ObjectRef<engine::Node>(menu)] { return main_menu_takes_input(ref.get()); });
  }
  engine::SteadyClock clock;
  tree.run(clock);
  engine::log_info("Goodbye");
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
  if (arguments.action == CommandLine::Action::MATCH) {
    if (!arguments.headless) {
      std::signal(SIGINT, on_quit_signal);
      std::signal(SIGTERM, on_quit_signal);
    }
    const MatchRunOutcome outcome =
        arguments.headless ? match_run_headless(arguments.match)
                           : match_run_windowed(arguments.match, arguments.frames, &quit_signalled);
    if (!outcome.played) {
      std::fprintf(stderr, "%s: %s\n", argv[0], outcome.error.c_str());
      return 2;
    }
    std::printf("%s\n", outcome.line.c_str());
    return 0;
  }

  std::signal(SIGINT, on_quit_signal);
  std::signal(SIGTERM, on_quit_signal);

  engine::log_info(std::string("Verlomi ") + build_config::version_text);
  // Without a window (no video, or none wanted) the game runs headless.
  std::unique_ptr<engine::BackgroundAudioDevice> sound;
  std::unique_ptr<engine::Window> window;
  if (!arguments.headless) {
    // The sound device opens on a thread of its own while the window opens.
    sound = std::make_unique<engine::BackgroundAudioDevice>();
    window = engine::Window::create({.title = "Verlomi", .width = 1600, .height = 900});
    if (!window) engine::log_warning("[main] No window could be opened: running headless");
    if (window) video_driver_warn_when_hidden();
    // A frame that would show what the last one did is neither drawn nor presented.
    if (window) window->sdl_renderer().set_unchanged_frames_skipped(true);
  }
  // Before any service starts: a second copy of the game must write nothing.
  const auto user_data_hold = user_data_hold_take(window ? window->native() : nullptr);
  if (!user_data_hold) return 1;
  AppOptions options;
  options.window = window.get();
  options.stage = StageOptions{.window = window.get(), .assets_dir = assets_folder()};
  if (window) options.audio_backend = &sound->backend();
  game_run(options, arguments);
  // And it closes while the window closes.
  if (sound) sound->close_start();
  window.reset();
  return 0;
}
