// A fresh game context whose stage draws into an offscreen window of 1920 by 1080, in a fresh
// temporary user data folder, the translation server emptied before it loads the game's
// catalogues. `window_` is null when no offscreen window opens (the test then stops).
//
//   class SomeRender : public WindowApp {};
//   TEST_F(SomeRender, ...) { ASSERT_NE(window_, nullptr); app_.stage().screens()...; }
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "../engine/offscreen_window.h"
#include "app/app.h"
#include "engine/i18n/translation_server.h"
#include "media/stage/stage.h"
#include "rules/core/assets_folder.h"
#include "support/temp_dir.h"

class WindowApp : public ::testing::Test {
 protected:
  struct ClearTranslations {
    ClearTranslations() { engine::translation_server().clear(); }
  };
  AppOptions options() {
    AppOptions options{folder_.path()};
    options.stage = StageOptions{.window = window_.get(), .assets_dir = assets_folder()};
    return options;
  }

  TempDir folder_;  // made first, removed last
  ClearTranslations cleared_;
  std::unique_ptr<engine::Window> window_ = render_test::offscreen_window(1920, 1080);
  AppContext app_{options()};
};
