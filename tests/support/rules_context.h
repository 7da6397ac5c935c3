// RulesContext: the game's rules services without the game around them, for the tests of
// the rules program (rules_tests), which links only the rules and the headless engine.
//
// It starts what the application context starts of the rules, in the same order and over the
// same files: in a user data folder of the test's (put back when it ends), the scene tree, the
// game's translation catalogues, Platform, PlayerSettings (no window; the bus volumes it sets
// are kept in `buses`), the content registry (installed, definitions loaded), PlayerProfile
// (loaded), the run's link to it and PlayerRun. There is no analytics client: a run sends its
// usage events only to one the test hands in (PlayerRun::analytics_set).
//
//   TEST_F(RulesTest, SomethingOfTheRun) { rules_.run().game_new("orange"); ... }
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "engine/scene/scene_tree.h"
#include "rules/content/content_services.h"
#include "rules/content/game_data.h"
#include "rules/core/assets_folder.h"
#include "rules/core/timings.h"
#include "rules/core/translations_load.h"
#include "rules/platform/platform.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/run/run_profile_link.h"
#include "rules/settings/player_settings.h"
#include "rules/settings/system_locale.h"
#include "support/temp_dir.h"

struct RulesOptions {
  std::string user_data_dir;
  // What the platform reaches outside the game; empty: this build's own.
  std::function<PlatformSetup()> platform_setup = nullptr;
  // Today's local date as "YYYY-MM-DD" for the profile's dated files; empty: the system clock.
  std::function<std::string()> date_today = nullptr;
};

class RulesContext {
 public:
  explicit RulesContext(const RulesOptions& options)
      : user_data_dir_before_(engine::user_data_dir_override()) {
    if (!options.user_data_dir.empty()) engine::user_data_dir_set(options.user_data_dir);
    Timings::animation_speed_update();
    tree_ = std::make_unique<engine::SceneTree>();
    tree_->set_max_fps(60);
    game_translations_load(engine::translation_server(), assets_path("translations"));
    platform_ = std::make_unique<Platform>(options.platform_setup ? options.platform_setup()
                                                                  : platform_setup_default());
    PlayerSettingsServices settings_services;
    settings_services.tree = tree_.get();
    settings_services.platform = platform_.get();
    settings_services.translations = &engine::translation_server();
    settings_services.system_locale = system_locale();
    settings_services.bus_volumes = bus_volumes_kept();
    settings_ = std::make_unique<PlayerSettings>(settings_services);
    data_ = std::make_unique<GameData>();
    data_install_ = std::make_unique<ContentServiceInstall<GameData>>(data_.get());
    data_->load_defs();
    profile_ = std::make_unique<PlayerProfile>(
        PlayerProfileServices{tree_.get(), platform_.get(), options.date_today});
    profile_->profile_load();
    run_profile_ = std::make_unique<RunProfileLink>(*profile_);
    run_ = std::make_unique<PlayerRun>(
        PlayerRunServices{tree_.get(), platform_.get(), run_profile_.get(), settings_.get()});
  }
  ~RulesContext() {
    run_.reset();
    run_profile_.reset();
    profile_.reset();
    data_install_.reset();
    data_.reset();
    settings_.reset();
    platform_.reset();
    tree_.reset();
    engine::user_data_dir_set(user_data_dir_before_);
  }
  RulesContext(const RulesContext&) = delete;
  RulesContext& operator=(const RulesContext&) = delete;

  // The linear volumes last set on the buses "Music" and "Sound"; -1 before any.
  struct BusVolumes {
    float music = -1.0f;
    float sound = -1.0f;
  };
  BusVolumes buses;
  // Keeps the volumes a settings object sets in `buses`.
  BusVolumesApply bus_volumes_kept() {
    return [this](float music, float sound) { buses = {music, sound}; };
  }

  engine::SceneTree& tree() { return *tree_; }
  Platform& platform() { return *platform_; }
  PlayerSettings& settings() { return *settings_; }
  PlayerProfile& profile() { return *profile_; }
  PlayerRun& run() { return *run_; }

 private:
  std::string user_data_dir_before_;
  std::unique_ptr<engine::SceneTree> tree_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<PlayerSettings> settings_;
  std::unique_ptr<GameData> data_;
  std::unique_ptr<ContentServiceInstall<GameData>> data_install_;
  std::unique_ptr<PlayerProfile> profile_;
  std::unique_ptr<RunProfileLink> run_profile_;
  std::unique_ptr<PlayerRun> run_;
};

// The rules services in a fresh temporary user data folder, with the translation server
// emptied first; all of it gone again after the test.
class RulesTest : public ::testing::Test {
 protected:
  std::string user_data_path(const std::string& relative) const { return folder_ / relative; }

  struct TranslationsCleared {
    TranslationsCleared() { engine::translation_server().clear(); }
  };

  TempDir folder_;  // made first, removed last
  TranslationsCleared cleared_;
  RulesContext rules_{RulesOptions{folder_.path()}};
};
