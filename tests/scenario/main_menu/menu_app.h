// A game context with a headless stage for the main menu's and the run screen's tests, on a
// platform build of the test's choice (desktop, mobile or web; a Steam client of the test's),
// with the log kept.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/scene_tree.h"
#include "rules/core/assets_folder.h"
#include "rules/platform/platform.h"
#include "rules/platform/steam_client.h"
#include "support/temp_dir.h"

// Holds a game context over a temporary folder, moves its clock by hand and keeps the log for
// tests to search. Members are built in declaration order: the folder, then cleared translations,
// then the context that uses both. The log sink refers to this object, so the destructor removes
// it before the members go. It is set after the context is built, so lines from the context's own
// construction are not in logged.
class MenuApp {
 public:
  using SteamMake = std::function<std::unique_ptr<SteamClient>()>;

  explicit MenuApp(PlatformBuild build = {}, SteamMake steam = nullptr)
      : context_(options(folder_.path(), build, std::move(steam))) {
    engine::log_sink_set(
        [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
  }
  ~MenuApp() { engine::log_sink_set({}); }

  AppContext& context() { return context_; }
  std::string user_data_path(const std::string& relative) const { return folder_ / relative; }
  void step(double seconds = 0.05) { context_.scene_tree().step(seconds); }
  void run(double seconds) {
    // Time goes in whole steps of 0.05 s, rounded up: run(0.12) takes three. The small margin
    // keeps rounding errors from adding a step.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.05) step(0.05);
  }
  bool logged_line(const std::string& line) const {
    for (const auto& each : logged) {
      if (each == line) return true;
    }
    return false;
  }
  bool logged_line_starting(const std::string& start) const {
    for (const auto& each : logged) {
      if (each.rfind(start, 0) == 0) return true;
    }
    return false;
  }

  std::vector<std::string> logged;

 private:
  // The translation server is shared by the whole process, so texts from an earlier test would
  // otherwise linger.
  struct ClearGlobals {
    ClearGlobals() { engine::translation_server().clear(); }
  };
  static AppOptions options(const std::string& folder, PlatformBuild build, SteamMake steam) {
    AppOptions made{folder};
    made.stage = StageOptions{.assets_dir = assets_folder()};
    made.platform_setup = [build, steam] {
      PlatformSetup setup;
      setup.build = build;
      if (steam) setup.steam = steam();
      setup.version_text = "1.2.3";
      setup.open_url = [](const std::string&) { return true; };
      return setup;
    };
    return made;
  }

  TempDir folder_;
  ClearGlobals cleared_;
  AppContext context_;
};
