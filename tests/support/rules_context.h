// RulesContext: the game's rules services without the game around them, for the tests of
// the rules program (rules_tests), which links only the rules and the headless engine.
//
// It starts what the application context starts of the rules, with the same RulesServices
// over the same files: in a user data folder of the test's (put back when it ends), the scene
// tree, the game's translation catalogues, then the rules services (no window; the bus volumes
// the settings set are kept in `buses`). There is no analytics client: a run sends its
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
#include "rules/services/rules_services.h"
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
    rules_ = std::make_unique<RulesServices>(RulesSetup{
        tree_.get(), options.platform_setup ? options.platform_setup() : platform_setup_default(),
        bus_volumes_kept(), nullptr, system_locale(), options.date_today});
  }
  ~RulesContext() {
    rules_.reset();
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
  Platform& platform() { return rules_->platform(); }
  PlayerSettings& settings() { return rules_->settings(); }
  PlayerProfile& profile() { return rules_->profile(); }
  PlayerRun& run() { return rules_->run(); }

 private:
  std::string user_data_dir_before_;
  std::unique_ptr<engine::SceneTree> tree_;
  std::unique_ptr<RulesServices> rules_;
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
