// A fresh game context with a headless stage (and so the transition, the backdrop, the tooltip
// layer and the input layer) in a fresh temporary user data folder, the translation server
// emptied before it loads the game's catalogues.
//
//   StageApp app_;
//   app_.context().stage().screens().add_child(...);
#pragma once

#include <string>

#include "app/app.h"
#include "engine/i18n/translation_server.h"
#include "rules/core/assets_folder.h"
#include "support/temp_dir.h"

class StageApp {
 public:
  StageApp() : context_(options(folder_.path())) {}

  AppContext& context() { return context_; }

 private:
  struct ClearGlobals {
    ClearGlobals() { engine::translation_server().clear(); }
  };
  static AppOptions options(const std::string& folder) {
    AppOptions made{folder};
    made.stage = StageOptions{.assets_dir = assets_folder()};
    return made;
  }

  TempDir folder_;  // made first, removed last
  ClearGlobals cleared_;
  AppContext context_;
};
