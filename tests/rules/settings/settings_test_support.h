// The fixture of the settings' tests: the rules services of every rules test, plus a
// PlayerSettings of the test's own that starts over a settings file the test wrote first (the
// context's settings started before there was any file). Both keep the bus volumes they set
// in the context's `buses`.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/scene_tree.h"
#include "rules/platform/platform.h"
#include "rules/settings/player_settings.h"
#include "support/rules_context.h"

class SettingsTest : public RulesTest {
 protected:
  void SetUp() override {
    // The context's own start-up save goes first, so that it cannot write over test files.
    rules_.tree().step(0.0);
    engine::log_sink_set([this](engine::LogLevel level, std::string_view message) {
      logs.push_back({level, std::string(message)});
    });
    engine::file_write_before_rename_hook_set([this](const std::string& temporary) {
      if (temporary.starts_with(path())) ++saves;
    });
  }
  void TearDown() override {
    engine::file_write_before_rename_hook_set({});
    engine::log_sink_set({});
  }

  std::string path() const { return user_data_path("profiles/0/settings.json"); }
  void file_write(const std::string& text) const {
    ASSERT_TRUE(engine::file_write_atomic(path(), text));
  }
  std::optional<engine::Json> file_read() const { return engine::json_read_file(path()); }

  // Starts the test's settings over the file as it is now.
  PlayerSettings& start(SettingsWindow* window, const std::string& system_locale = "en",
                        const Platform* on = nullptr) {
    PlayerSettingsServices services;
    services.tree = &rules_.tree();
    services.platform = on ? on : &rules_.platform();
    services.bus_volumes = rules_.bus_volumes_kept();
    services.translations = &engine::translation_server();
    services.window = window;
    services.system_locale = system_locale;
    settings_.reset();
    saves = 0;  // the test's own file writes before the start do not count
    settings_ = std::make_unique<PlayerSettings>(services);
    return *settings_;
  }
  PlayerSettings& start_with(const std::string& text, SettingsWindow* window = nullptr) {
    file_write(text);
    return start(window);
  }

  // One frame of `delta` seconds, with the test's settings processed as the services are.
  void step(double delta = 0.25) {
    if (settings_) settings_->process_frame(delta);
    rules_.tree().step(delta);
  }

  bool logged(engine::LogLevel level, const std::string& line) const {
    for (const auto& entry : logs) {
      if (entry.level == level && entry.text == line) return true;
    }
    return false;
  }
  bool logged_starting(engine::LogLevel level, const std::string& start) const {
    for (const auto& entry : logs) {
      if (entry.level == level && entry.text.starts_with(start)) return true;
    }
    return false;
  }

  struct LogEntry {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<LogEntry> logs;
  int saves = 0;  // writes of the settings file since the test's settings started
  std::unique_ptr<PlayerSettings> settings_;
};
