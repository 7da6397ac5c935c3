// The main menu on a headless stage: its opening (no run loaded, version, Continue, the cat's
// hats, the intro's clicks on desktop, mobile and web), the developers' message before the
// notifications and only once, and its wires to the other screens and back.
#include "screens/main_menu/main_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_menu_wiring.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/viewport.h"
#include "engine/io/files.h"
#include "engine/text/rich_text_label.h"
#include "media/stage/stage.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/core/game_info.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "scenario/main_menu/menu_app.h"
#include "screens/cat_select/cat_select.h"
#include "screens/codex/codex.h"
#include "screens/game/game.h"
#include "screens/hat_select/hat_select.h"
#include "screens/main_menu/dev_popup.h"
#include "screens/settings/settings_screen.h"
#include "screens/transition/transition.h"
#include "screens/unlocks/notification_popup.h"
#include "views/hat_stack/hat_stack.h"
#include "views/motion/opacity_tween.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"

namespace {

// Opens the main menu on a test context and follows it through virtual time, its parts, the log
// and whichever node stands on the screens layer. open() switches the developers' message off
// first, while open_as_is() leaves that setting alone; both put the menu on the stage, hand it to
// the transition and take a zero step. Tests then call the menu's methods directly and run the
// clock past the transition before asking which screen is shown. menu_ points at a node the stage
// owns, so layer_count may be used only while that menu lives.
class MainMenuTest : public ::testing::Test {
 protected:
  explicit MainMenuTest(PlatformBuild build = {}) : app_(std::make_unique<MenuApp>(build)) {}

  AppContext& app() { return app_->context(); }
  MainMenu& open() {
    app_->step(0.0);
    // Set before the menu is made. Left on, it would bring the message up about two seconds in, in
    // the middle of tests that are about something else.
    app().player_settings().dev_popup = false;
    return open_as_is();
  }
  MainMenu& open_as_is() {
    menu_ = app().stage().screens().add_child(
        std::make_unique<MainMenu>(app().stage(), main_menu_services(app(), {})));
    // The menu was added by hand and not by the transition, so the transition has to be told which
    // node it will replace.
    app().transition().current_node = menu_;
    app_->step(0.0);  // laid out and opened: the intro's clock starts here
    return *menu_;
  }
  std::string screen_shown() {
    engine::Node& screens = app().stage().screens();
    // An empty name stands for no screen or more than one, so a comparison also fails if two
    // screens are still up together.
    return screens.get_child_count() == 1 ? screens.get_child(0)->get_name() : "";
  }
  template <class T>
  T* screen() {
    engine::Node& screens = app().stage().screens();
    // Null has two meanings here: there is not exactly one screen, or the one shown is of another
    // type.
    return screens.get_child_count() == 1 ? dynamic_cast<T*>(screens.get_child(0)) : nullptr;
  }
  template <class T>
  int layer_count() {
    int count = 0;
    engine::Control& layer = *menu_->parts().notification_layer;
    for (int i = 0; i < layer.get_child_count(); ++i) {
      // A node queued for deletion stays a child until the tree steps. Leaving it out makes the
      // count right even straight after a popup closes.
      if (dynamic_cast<T*>(layer.get_child(i)) && !layer.get_child(i)->is_queued_for_deletion()) {
        ++count;
      }
    }
    return count;
  }

  std::unique_ptr<MenuApp> app_;
  MainMenu* menu_ = nullptr;
};

TEST_F(MainMenuTest, OpensWithNoRunLoadedTheVersionAndContinueByTheRunFile) {
  // Loads a run first, so that the check after opening proves the menu unloaded it.
  app().player_run().game_new("orange");
  ASSERT_TRUE(app().player_run().loaded);
  MainMenu& menu = open();
  EXPECT_FALSE(app().player_run().loaded) << "nothing saves a run while the menu shows";
  EXPECT_EQ(menu.parts().version->get_text(), game_info::version_text());
  // The run above was never saved, so there is no file to continue from.
  EXPECT_TRUE(menu.parts().continue_button->is_disabled());
  EXPECT_FALSE(menu.parts().demo_text->is_visible());
  EXPECT_FALSE(menu.parts().community->is_visible());

  // Opening the menu dropped the run, so another is made, and this time saved. Continue is judged
  // when a menu opens, which is why the old one is removed and a second one opened below.
  app().player_run().game_new("orange");
  app().player_run().save();
  menu.queue_free();
  app_->step();
  EXPECT_FALSE(open().parts().continue_button->is_disabled());
}

TEST_F(MainMenuTest, TheCatIsHiddenAndGetsItsStartingHatAndFourUnlockedHatsAtTwoSeconds) {
  MainMenu& menu = open();
  HatStack& stack = *menu.parts().hat_stack;
  const CatData* orange = app().game_data().cat_defs.get("orange");
  EXPECT_TRUE(stack.cat_hidden);
  EXPECT_EQ(stack.cat_data, orange);
  const std::vector<std::string>& keys = menu.hat_keys();
  // One starting hat and four unlocked ones. The loop below begins at 1 because the cat's own hat
  // at index 0 has been checked by its key.
  ASSERT_EQ(keys.size(), 5u);
  ASSERT_NE(orange->hat, nullptr);
  EXPECT_EQ(keys[0], orange->hat->key);
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const HatData* hat = app().game_data().hat_defs.get(keys[i]);
    ASSERT_NE(hat, nullptr);
    EXPECT_NE(hat->spawn, Spawn::DISABLED) << keys[i];
    EXPECT_TRUE(app().player_profile().hat_unlock_check(keys[i])) << keys[i];
  }

  // The clock is read at 1.9 s and again at 2.1 s, one on each side of the two-second mark.
  app_->run(1.9);
  EXPECT_TRUE(stack.cat_hidden);
  EXPECT_FLOAT_EQ(opacity_of(*menu.parts().store), 0.0f);
  app_->run(0.2);
  EXPECT_FALSE(stack.cat_hidden) << "the cat comes in with its hats";
  app_->run(4.0);
  // A falling hat sits in hats_dropping and a landed one in hats, so only the sum is sure to match
  // the number of keys.
  EXPECT_EQ(stack.hats.size() + stack.hats_dropping.size(), keys.size());
  EXPECT_FLOAT_EQ(opacity_of(*menu.parts().store), 1.0f);
  EXPECT_NE(menu.parts().store_text->get_text().find("icon_steam"), std::string::npos);
}

// One build and the clicks expected on it. pitches and times run in parallel, one entry per click,
// with times in seconds since the menu opened.
struct IntroCase {
  // Also becomes the suffix of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  PlatformBuild build;
  std::vector<float> pitches;
  std::vector<double> times;
  bool quit_visible;
};

class MainMenuIntroTest : public MainMenuTest, public ::testing::WithParamInterface<IntroCase> {
 protected:
  // GetParam is static and its value is set before the fixture is built, so it can be read here
  // although MainMenuTest is constructed ahead of the parameter interface.
  MainMenuIntroTest() : MainMenuTest(GetParam().build) {}
};

TEST_P(MainMenuIntroTest, ButtonsRiseOneAfterAnotherEachClickALittleHigher) {
  const IntroCase& c = GetParam();
  MainMenu& menu = open();
  EXPECT_EQ(menu.parts().quit->is_visible(), c.quit_visible);
  for (ButtonExt* button : {menu.parts().new_game, menu.parts().continue_button, menu.parts().codex,
                            menu.parts().settings}) {
    EXPECT_FLOAT_EQ(opacity_of(*button), 0.0f);
  }
  std::vector<double> times;
  double now = 0.0;
  while (now < 3.0) {
    app_->step(0.01);
    now += 0.01;
    // Notes the time of the step in which a click first appears. At most one entry is added per
    // step, which is enough because the clicks are 0.2 s or more apart.
    if (menu.clicks_played().size() > times.size()) times.push_back(now);
  }
  ASSERT_EQ(menu.clicks_played().size(), c.pitches.size());
  for (std::size_t i = 0; i < c.pitches.size(); ++i) {
    EXPECT_NEAR(menu.clicks_played()[i], c.pitches[i], 1e-5) << i;
    // The tolerance covers one step of 0.01 s plus rounding, since a click is noticed only at the
    // end of the step it falls in.
    EXPECT_NEAR(times[i], c.times[i], 0.015) << i;
  }
  // The player keeps the pitch of its last click instead of going back to 1.
  EXPECT_NEAR(menu.sound_button().get_pitch_scale(), c.pitches.back(), 1e-5);
  EXPECT_FLOAT_EQ(opacity_of(*menu.parts().new_game), 1.0f);
  EXPECT_EQ(menu.parts().new_game->get_position(), engine::Vec2(0.0f, 0.0f));
}

// The first three clicks come 0.2 s apart, the fourth 0.4 s after the third, and a fifth 0.2 s
// later at the fourth's pitch. Mobile has no fifth click. Web has it although Quit is hidden
// there, so the number of clicks does not follow from the Quit button.
INSTANTIATE_TEST_SUITE_P(Builds, MainMenuIntroTest,
                         ::testing::Values(IntroCase{"desktop",
                                                     PlatformBuild{},
                                                     {1.1f, 1.2f, 1.3f, 1.4f, 1.4f},
                                                     {1.12, 1.32, 1.52, 1.92, 2.12},
                                                     true},
                                           IntroCase{"mobile",
                                                     PlatformBuild{.android = true},
                                                     {1.1f, 1.2f, 1.3f, 1.4f},
                                                     {1.12, 1.32, 1.52, 1.92},
                                                     false},
                                           IntroCase{"web",
                                                     PlatformBuild{.web = true},
                                                     {1.1f, 1.2f, 1.3f, 1.4f, 1.4f},
                                                     {1.12, 1.32, 1.52, 1.92, 2.12},
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, DevelopersMessageComesFirstThenTheNotificationsAndNotAgain) {
  app_->step(0.0);
  // Waiting before the menu opens, so the menu has both a message and a notification to put in
  // order.
  app().player_profile().notifications = {"h001"};
  ASSERT_TRUE(app().player_settings().dev_popup);
  MainMenu& menu = open_as_is();
  app_->run(1.9);
  EXPECT_EQ(menu.dev_popup(), nullptr);
  EXPECT_EQ(layer_count<NotificationPopup>(), 0) << "the message comes before the notifications";
  // 1.9 + 0.15 = 2.05 s, just past the moment the message appears.
  app_->run(0.15);
  ASSERT_NE(menu.dev_popup(), nullptr);
  EXPECT_EQ(layer_count<NotificationPopup>(), 0);
  app_->run(1.0);
  EXPECT_NE(menu.dev_popup()->parts().body->get_text(), "");

  // Dismissing does two things within the call: it clears the setting and puts up the
  // notification. No step lies between this and the checks, so a delayed version would fail here.
  menu.dev_popup()->dismiss();
  EXPECT_FALSE(app().player_settings().dev_popup);
  EXPECT_EQ(layer_count<NotificationPopup>(), 1);
  // The popup's removal waits for the tree, so dev_popup() is null only after a step.
  app_->step();
  EXPECT_EQ(menu.dev_popup(), nullptr);

  // The next menu: no message, the notifications at once.
  app().player_profile().notifications = {"h005"};
  menu.queue_free();
  app_->step();
  MainMenu& again = open_as_is();
  EXPECT_EQ(layer_count<NotificationPopup>(), 1);
  // Runs past the two-second mark, where the message would have come up with the setting still on.
  app_->run(2.5);
  EXPECT_EQ(again.dev_popup(), nullptr);
}

TEST_F(MainMenuTest, EveryButtonLeadsToItsScreenAndItsBackToANewMenu) {
  struct Wire {
    const char* button;
    const char* screen;
  };
  const Wire wires[] = {{"NewGame", "CatSelect"}, {"Codex", "Codex"}, {"Settings", "Settings"}};
  open();
  for (const Wire& wire : wires) {
    SCOPED_TRACE(wire.button);
    // Fetched anew on each pass, because going back creates a new menu and the pointer from the
    // pass before is no longer valid.
    MainMenu* menu = screen<MainMenu>();
    ASSERT_NE(menu, nullptr);
    if (std::string(wire.button) == "NewGame") menu->new_game();
    if (std::string(wire.button) == "Codex") menu->codex();
    if (std::string(wire.button) == "Settings") menu->settings();
    app_->run(1.5);
    ASSERT_EQ(screen_shown(), wire.screen);
    engine::Node* shown = app().stage().screens().get_child(0);
    // Each screen has its own back(), so the cast that fits picks the call and the others give
    // null.
    if (auto* cat_select = dynamic_cast<CatSelect*>(shown)) cat_select->back();
    if (auto* codex = dynamic_cast<Codex*>(shown)) codex->back();
    if (auto* settings = dynamic_cast<SettingsScreen*>(shown)) settings->back();
    app_->run(1.5);
    ASSERT_EQ(screen_shown(), "MainMenu");
    app().player_settings().dev_popup = false;
  }
}

TEST_F(MainMenuTest, ContinueLoadsTheRunOrSaysItCannotAndStays) {
  MainMenu& menu = open();
  // No run has been saved at this point, so this is the case without a file.
  menu.continue_game();
  EXPECT_TRUE(app_->logged_line("[main_menu] cannot load game"));
  app_->run(1.5);
  EXPECT_EQ(screen_shown(), "MainMenu");

  // An unreadable file: the menu stays and the file is kept.
  const std::string path = app_->user_data_path("profiles/0/run.json");
  ASSERT_TRUE(engine::file_write_atomic(path, "{not json"));
  // The first attempt left the same message in the log; without clearing it, the check below would
  // pass on the old line.
  app_->logged.clear();
  menu.continue_game();
  EXPECT_TRUE(app_->logged_line_starting("[run] fail to open run file: "));
  EXPECT_TRUE(app_->logged_line("[main_menu] cannot load game"));
  app_->run(1.5);
  EXPECT_EQ(screen_shown(), "MainMenu");
  // The content is compared as well, so a failed load may neither delete the file nor write over
  // it.
  EXPECT_EQ(engine::file_read_all(path).value_or(""), "{not json");

  app().player_run().game_new("orange");
  app().player_run().save();
  // game_new has already set the flag. It is lowered by hand so that finding it up again shows the
  // run was loaded by Continue.
  app().player_run().loaded = false;
  menu.continue_game();
  EXPECT_TRUE(app().player_run().loaded);
  app_->run(1.5);
  EXPECT_EQ(screen_shown(), "Game");
}

TEST_F(MainMenuTest, TheStorePageOpensWithTheGamesSourceAndNewGameLeadsToARun) {
  app_->step(0.0);
  app().player_settings().dev_popup = false;
  std::vector<std::string> opened;
  // The services are changed before the menu takes them over, so this test repeats the steps of
  // open_as_is() by hand.
  MainMenuServices services = main_menu_services(app(), {});
  services.store_url = "https://store.example/app/7";
  // Records the address in place of opening it and reports success.
  services.url_open = [&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  menu_ = app().stage().screens().add_child(
      std::make_unique<MainMenu>(app().stage(), std::move(services)));
  app().transition().current_node = menu_;
  app_->step(0.0);
  menu_->steam_wishlist();
  // The source is added to the plain store address as a query, and one call opens exactly one
  // page.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/app/7?utm_source=ingame"}));

  menu_->new_game();
  app_->run(1.5);
  auto* cat_select = screen<CatSelect>();
  ASSERT_NE(cat_select, nullptr);
  cat_select->game_new("orange", 0);
  app_->run(1.5);
  auto* game = screen<Game>();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(app().player_run().loaded);
  ASSERT_NE(game->hat_select(), nullptr) << "a new run opens in a new hat room";
  EXPECT_EQ(app().player_run().level, 1);
  EXPECT_FALSE(game->hat_select()->hat_data_list.empty());
}

TEST_F(MainMenuTest, QuitClosesTheGameAndTheStoreButtonWithoutAddressOpensNothing) {
  MainMenu& menu = open();
  // The services from open() carry no store address, so the button ends in a log line.
  menu.steam_wishlist();
  EXPECT_TRUE(app_->logged_line("[main_menu] this build has no store page address"));
  EXPECT_FALSE(app().scene_tree().is_quit_requested());
  menu.quit();
  // quit() only raises a request on the scene tree; the test process carries on and can read it.
  EXPECT_TRUE(app().scene_tree().is_quit_requested());
}

}  // namespace
