// Every text the main menu, the run screen, the hat room, the progress track and the
// confirmation dialog show has its English entry in the game's catalogues.
#include <gtest/gtest.h>

#include <string>

#include "engine/i18n/translation_server.h"
#include "support/rules_context.h"

namespace {

TEST_F(RulesTest, EveryMenuAndHatRoomTextHasItsEnglishEntry) {
  const char* const keys[] = {// The main menu and the developers' message.
                              "MAIN_MENU_NEW_GAME", "MAIN_MENU_CONTINUE", "MAIN_MENU_CODEX",
                              "MAIN_MENU_SETTINGS", "MAIN_MENU_QUIT", "MAIN_MENU_COMMUNITY",
                              "STEAM_WISHLIST", "DEMO", "DEV_POPUP_BODY", "DEV_POPUP_DISMISS",
                              // The hat room and its tutorials, the progress track.
                              "HAT_SELECT", "HAT_TRANSFORM", "HAT_SELECT_PROGRESS", "GAME_CONTINUE",
                              "TUTORIAL_HAT_SELECT_1", "TUTORIAL_HAT_SELECT_2",
                              "TUTORIAL_HAT_SELECT_3", "TUTORIAL_BUTTON_1", "TUTORIAL_BUTTON_8",
                              "TUTORIAL_BUTTON_10",
                              // The confirmation dialog.
                              "CONFIRMATION_CONFIRM", "CONFIRMATION_CANCEL"};
  engine::TranslationServer& translations = engine::translation_server();
  translations.set_locale("en");
  for (const char* key : keys) {
    const std::string text = translations.tr(key);
    EXPECT_NE(text, key) << key << " has no English entry";
    EXPECT_FALSE(text.empty()) << key;
  }
  // The texts filled in at run time keep their places.
  EXPECT_NE(translations.tr("HAT_TRANSFORM").find("%s"), std::string::npos);
  const std::string progress = translations.tr("HAT_SELECT_PROGRESS");
  EXPECT_NE(progress.find("%d"), progress.rfind("%d")) << "two numbers";
  const std::string chosen = translations.tr("TUTORIAL_HAT_SELECT_2");
  EXPECT_NE(chosen.find("%s"), chosen.rfind("%s")) << "the hat and its cost";
}

}  // namespace
