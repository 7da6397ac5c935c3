// ProfileGame: the game's rules started, quit and started again over one temporary user data
// folder, on a date the test chooses, optionally under a fake Steam client that records the
// achievements it is told about. Log lines are captured.
//
//   start("2026-03-07");   profile().stat_add("wins", "orange", 1);   quit();
//   EXPECT_EQ(profile_file()["stats"]["TOTAL"]["wins"], 1);
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/scene_tree.h"
#include "rules/content/content_services.h"
#include "rules/platform/platform.h"
#include "rules/platform/steam_client.h"
#include "rules/profile/player_profile.h"
#include "support/rules_context.h"
#include "support/temp_dir.h"

// A Steam client that is there, with a fixed user, and keeps the achievements it was sent.
class RecordingSteam : public SteamClient {
 public:
  static constexpr std::uint64_t USER = 76561198000000042ULL;
  explicit RecordingSteam(std::vector<std::string>* achieved) : achieved_(achieved) {}
  bool init() override { return true; }
  std::uint64_t user_id() const override { return USER; }
  bool is_steam_deck() const override { return false; }
  void run_callbacks() override {}
  void set_rich_presence(const std::string&, const std::string&) override {}
  void set_achievement(const std::string& key) override { achieved_->push_back(key); }

 private:
  std::vector<std::string>* achieved_;
};

class ProfileGame : public ::testing::Test {
 protected:
  ProfileGame() {
    engine::translation_server().clear();
    engine::log_sink_set([this](engine::LogLevel level, std::string_view line) {
      logged.push_back({level, std::string(line)});
    });
  }
  ~ProfileGame() override {
    app_.reset();
    engine::log_sink_set({});
  }

  // Starts the game (ending a running one first, as a player quits and starts again).
  void start(const std::string& today = "2026-03-07", bool on_steam = false) {
    quit();
    RulesOptions options{folder_.path()};
    options.date_today = [today] { return today; };
    if (on_steam) {
      options.platform_setup = [this] {
        PlatformSetup setup;
        setup.steam = std::make_unique<RecordingSteam>(&steam_achieved);
        return setup;
      };
    }
    app_.emplace(options);
  }
  // Runs one frame: the end-of-frame saves happen.
  void frame() { app_->tree().step(1.0 / 60.0); }
  // Ends the game after its last frame.
  void quit() {
    if (!app_) return;
    frame();
    app_.reset();
  }

  PlayerProfile& profile() { return app_->profile(); }
  PlayerRun& run() { return app_->run(); }
  const Platform& platform() { return app_->platform(); }
  // The profile's folder of the game without Steam.
  std::string dir(const std::string& relative = "") const {
    return folder_ / ("profiles/0/" + relative);
  }
  void profile_file_write(const std::string& text) {
    engine::dir_make_recursive(dir());
    engine::file_write_atomic(dir("profile.json"), text);
  }
  engine::Json profile_file(const std::string& path = "") const {
    return engine::json_read_file(path.empty() ? dir("profile.json") : path)
        .value_or(engine::Json());
  }
  std::vector<std::string> backups() const {
    const auto listing = engine::dir_list(dir("profile_backups/"));
    return listing ? listing->files : std::vector<std::string>{};
  }
  // The lines logged with a level, in order, that contain `part`.
  std::vector<std::string> lines(engine::LogLevel level, const std::string& part = "") const {
    std::vector<std::string> found;
    for (const auto& [line_level, line] : logged) {
      if (line_level == level && line.find(part) != std::string::npos) found.push_back(line);
    }
    return found;
  }

  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Line> logged;
  std::vector<std::string> steam_achieved;

 private:
  TempDir folder_;
  std::optional<RulesContext> app_;
};
