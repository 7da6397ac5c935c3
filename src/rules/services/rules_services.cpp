/*
 * Builds the rules' services one on another and takes them down in reverse. Later ones hold plain
 * pointers or references to earlier ones, so the order of construction follows their dependence:
 * the settings ask the platform for the profile folder, and the run is given the platform, the
 * link and the settings.
 */
#include "rules/services/rules_services.h"

#include <utility>

#include "engine/i18n/translation_server.h"
#include "rules/content/game_data.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/run/run_profile_link.h"

RulesServices::RulesServices(RulesSetup setup) {
  platform_ = std::make_unique<Platform>(std::move(setup.platform));
  PlayerSettingsServices settings_services;
  settings_services.tree = setup.tree;
  settings_services.platform = platform_.get();
  settings_services.bus_volumes = std::move(setup.bus_volumes);
  settings_services.translations = &engine::translation_server();
  settings_services.window = setup.window;
  settings_services.system_locale = setup.system_locale;
  settings_ = std::make_unique<PlayerSettings>(settings_services);
  game_data_ = std::make_unique<GameData>();
  // Installed first: the cats make their starting decks from the registry as it loads. The
  // markup's ":c124:" and ":h012:" icons and type icons look it up from now on too.
  game_data_install_ = std::make_unique<ContentServiceInstall<GameData>>(game_data_.get());
  game_data_->load_defs();
  profile_ = std::make_unique<PlayerProfile>(
      PlayerProfileServices{setup.tree, platform_.get(), std::move(setup.date_today)});
  profile_->profile_load();
  run_profile_link_ = std::make_unique<RunProfileLink>(*profile_);
  run_ = std::make_unique<PlayerRun>(
      PlayerRunServices{setup.tree, platform_.get(), run_profile_link_.get(), settings_.get()});
}

// The resets spell the order out, whatever order the members are declared in; the install ends
// while the registry it was given still exists.
RulesServices::~RulesServices() {
  run_.reset();
  run_profile_link_.reset();
  profile_.reset();
  game_data_install_.reset();
  game_data_.reset();
  settings_.reset();
  platform_.reset();
}
