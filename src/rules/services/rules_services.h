// RulesServices: the rules' long-lived services, started and ended in one place.
//
// The game's context and the rules' own test context both need the same services in the same
// order, each reading only those started before it: Platform, PlayerSettings (which applies
// itself through what it is given: the bus volumes, a window or none), the content registry
// (installed, so that definitions and the markup find it, then loaded: the cats make their
// starting decks from it), PlayerProfile (loaded), the run's link to the profile and
// PlayerRun (which only sets its file's path; a run is loaded on demand). They end in the
// reverse order.
//
//   RulesServices rules(RulesSetup{&tree, platform_setup_default(), bus_volumes, nullptr});
//   rules.run().game_new("orange");
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "rules/content/content_services.h"
#include "rules/platform/platform.h"
#include "rules/settings/player_settings.h"

namespace engine {
class SceneTree;
}
class GameData;
class PlayerProfile;
class PlayerRun;
class RunProfileLink;

// What the services reach outside the rules; everything given must outlive them.
struct RulesSetup {
  engine::SceneTree* tree = nullptr;  // end-of-frame saves and the frame cap
  PlatformSetup platform;
  BusVolumesApply bus_volumes = nullptr;  // where the settings' volumes go
  SettingsWindow* window = nullptr;       // none: a headless run
  std::string system_locale = "en";
  // Today's local date as "YYYY-MM-DD" for the profile's dated files; empty: the system clock.
  std::function<std::string()> date_today = nullptr;
};

class RulesServices {
 public:
  explicit RulesServices(RulesSetup setup);
  ~RulesServices();
  RulesServices(const RulesServices&) = delete;
  RulesServices& operator=(const RulesServices&) = delete;

  Platform& platform() { return *platform_; }
  PlayerSettings& settings() { return *settings_; }
  GameData& game_data() { return *game_data_; }
  PlayerProfile& profile() { return *profile_; }
  PlayerRun& run() { return *run_; }

 private:
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<PlayerSettings> settings_;
  std::unique_ptr<GameData> game_data_;
  std::unique_ptr<ContentServiceInstall<GameData>> game_data_install_;
  std::unique_ptr<PlayerProfile> profile_;
  std::unique_ptr<RunProfileLink> run_profile_link_;  // the run's view of the profile
  std::unique_ptr<PlayerRun> run_;
};
