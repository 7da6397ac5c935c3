// The settings screen on a headless stage, over a fake window on screens of chosen sizes:
// the rows each platform shows, the window sizes offered, and what every control applies
// and saves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/screen_services.h"
#include "engine/audio/audio_server.h"
#include "engine/canvas/check_button.h"
#include "engine/canvas/control.h"
#include "engine/canvas/h_slider.h"
#include "engine/canvas/option_button.h"
#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/json.h"
#include "engine/scene/scene_tree.h"
#include "media/input/input_ext.h"
#include "rules/core/assets_folder.h"
#include "rules/platform/platform.h"
#include "rules/profile/player_profile.h"
#include "rules/settings/fake_settings_window.h"
#include "rules/settings/player_settings.h"
#include "screens/settings/settings_screen.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "unit/game/input/fake_controllers.h"
#include "views/widgets/button_ext.h"

namespace {

// Entries come out in the list's own order, so comparing the result with an expected vector checks
// the order and the number of entries along with their texts.
std::vector<std::string> item_texts(const engine::OptionButton& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.get_item_count(); ++i) texts.push_back(list.get_item_text(i));
  return texts;
}

// Each test gets a fresh app over its own temporary folder, and open() puts a real SettingsScreen
// on that app's stage with the fake window in its services. The tests then work the controls
// through parts() and read the effect back from window_, settings() and the audio and translation
// servers. The members are built in the order they are declared, and that order matters for
// folder_, cleared_ and app_.
class SettingsScreenTest : public ::testing::Test {
 protected:
  // The translation server is shared by the whole process, so catalogues added in one test would
  // still be there in the next. Doing the clearing in a member's constructor places it before app_
  // is built; the body of a fixture constructor would run only after the app had started.
  struct ClearTranslations {
    ClearTranslations() { engine::translation_server().clear(); }
  };

  TempDir folder_;  // made first, removed last
  ClearTranslations cleared_;
  // options() runs while the fixture is still under construction. It reads only folder_, which is
  // declared earlier and so already exists; moving app_ above folder_ would read a path that has
  // not been made yet.
  AppContext app_{options()};
  // One screen of 1920x1080 with a 1600x900 window at (100, 100). That position is off centre, so
  // a later rectangle shows whether the window was really moved.
  FakeSettingsWindow window_{{{0, 0, 1920, 1080}}, {100, 100, 1600, 900}};
  // The services take the platform as a bare pointer, so it is owned here and not by a local that
  // would end when platform_of() returns.
  std::unique_ptr<Platform> platform_;
  int menus_made_ = 0;

  AppOptions options() const {
    AppOptions options{folder_.path()};
    options.stage = StageOptions{.assets_dir = assets_folder()};
    return options;
  }

  // Opens the screen on the stage as the transition would, on `platform` (the context's when
  // none is given).
  SettingsScreen& open(const Platform* platform = nullptr, bool editor_build = false,
                       InputExt* input_ext = nullptr) {
    app_.scene_tree().step(0.0);  // the start-up saves are behind us
    // The lambda stands in for the maker of the main menu and counts its calls, so a test can tell
    // when, and how often, a menu was asked for.
    SettingsScreenServices services = settings_screen_services(test_context(), [this] {
      ++menus_made_;
      return std::make_unique<engine::Control>("MainMenu");
    });
    // The replacements have to be made before the services are moved into the screen's
    // constructor; a change to the local afterwards would not reach the screen.
    services.window = &window_;
    services.editor_build = editor_build;
    if (platform) services.platform = platform;
    if (input_ext) services.input_ext = input_ext;
    // The stage's tree owns the screen and open() hands out a plain reference. That reference ends
    // with the step that follows queue_free().
    auto* screen = app_.stage().screens().add_child(
        std::make_unique<SettingsScreen>(app_.stage(), std::move(services)));
    // Without this frame the controls might not have their sizes yet, and the slider test works
    // out its click positions from the slider's width.
    step();  // laid out
    return *screen;
  }

  // A second call destroys the Platform that the first one returned, so a screen opened on the
  // earlier one has to be gone by then. The platform loop below frees its screen at the end of
  // each pass for this reason.
  const Platform& platform_of(PlatformBuild build) {
    PlatformSetup setup;
    setup.build = build;
    platform_ = std::make_unique<Platform>(std::move(setup));
    return *platform_;
  }

  PlayerSettings& settings() { return app_.player_settings(); }
  // One frame at 60 a second. It also lets a pending save finish, after which `saving` is false
  // again; tests step between two changes so that the next `saving` can come only from the later
  // one.
  void step() { app_.scene_tree().step(1.0 / 60); }
};

TEST_F(SettingsScreenTest, ResolutionListHoldsTheSizesThatFitAScreenAndSelectsTheWindowsSize) {
  struct Case {
    const char* name;
    std::vector<WindowRect> screens;
    WindowRect window;
    std::vector<std::string> entries;
    std::string selected;
  };
  // A size is offered when it fits at least one screen in both directions. 1920x1200 is missing on
  // the 1920x1080 screen because 1200 is more than 1080, but appears in the third case, where the
  // 2560x1440 screen has room for it. The screen of size zero adds no entry. A window size outside
  // the table, such as 1500x800, goes to the end of the list and is selected there.
  const std::vector<Case> cases = {
      {"a full HD screen",
       {{0, 0, 1920, 1080}},
       {0, 0, 1600, 900},
       {"1920x1080", "1680x1050", "1600x1080", "1600x900", "1440x900", "1366x768", "1280x800",
        "1280x720"},
       "1600x900"},
      {"a window size the table lacks",
       {{0, 0, 1920, 1080}},
       {0, 0, 1500, 800},
       {"1920x1080", "1680x1050", "1600x1080", "1600x900", "1440x900", "1366x768", "1280x800",
        "1280x720", "1500x800"},
       "1500x800"},
      {"two screens, and one of unknown size",
       {{0, 0, 1280, 1024}, {1280, 0, 2560, 1440}, {0, 0, 0, 0}},
       {0, 0, 1280, 720},
       {"2560x1440", "2560x1080", "1920x1200", "1920x1080", "1680x1050", "1600x1200", "1600x1080",
        "1600x900", "1440x900", "1366x768", "1280x800", "1280x720"},
       "1280x720"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigning a new value keeps the address of window_, which is what open() passes on, and it
    // has to happen before the screen is opened and fills its list.
    window_ = FakeSettingsWindow(c.screens, c.window);
    SettingsScreen& screen = open();
    EXPECT_EQ(item_texts(*screen.parts().resolution), c.entries);
    EXPECT_EQ(screen.parts().resolution->get_item_text(screen.parts().resolution->get_selected()),
              c.selected);
    // queue_free() only marks the screen; the step below removes it, so the next case does not
    // open a second screen beside this one.
    screen.queue_free();
    step();
  }
}

TEST_F(SettingsScreenTest, FullscreenOffPutsTheWindowAtTheSelectedSizeCentredAndSavesIt) {
  SettingsScreen& screen = open();
  screen.parts().fullscreen->set_pressed(true);
  EXPECT_TRUE(window_.fullscreen());
  EXPECT_TRUE(screen.parts().resolution->is_disabled());
  EXPECT_TRUE(settings().fullscreen);
  EXPECT_TRUE(settings().saving);
  // Finishes the save made by entering fullscreen, so the check for no saving below speaks about
  // the size choice alone.
  step();

  // Fullscreen: a size chosen changes nothing.
  screen.parts().resolution->set_disabled(false);
  // The list was enabled by hand just above, so its disabled state cannot be the reason nothing
  // happens. Entry 0 is 1920x1080, while the window keeps its width of 1600.
  screen.parts().resolution->choose(0);
  EXPECT_EQ(window_.get_rect().width, 1600);
  EXPECT_FALSE(settings().saving);

  // Leaving fullscreen takes the size from the entry selected now, not the size the window had
  // before. 1920x1080 fills the screen, so centring puts it at (0, 0).
  screen.parts().fullscreen->set_pressed(false);
  EXPECT_FALSE(window_.fullscreen());
  EXPECT_FALSE(screen.parts().resolution->is_disabled());
  EXPECT_EQ(window_.get_rect(), (WindowRect{0, 0, 1920, 1080}));  // the entry chosen above
  EXPECT_FALSE(settings().fullscreen);
  EXPECT_TRUE(settings().saving);
  step();

  screen.parts().resolution->choose(7);  // 1280x720
  // Centred on the 1920x1080 screen: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 = 180.
  EXPECT_EQ(window_.get_rect(), (WindowRect{320, 180, 1280, 720}));
  // One centring came from leaving fullscreen and one from this choice; the choice made during
  // fullscreen added none.
  EXPECT_EQ(window_.centred(), 2);
  EXPECT_TRUE(settings().saving);
}

TEST_F(SettingsScreenTest, RowsFollowThePlatformTheBuildAndTranslatorMode) {
  struct Case {
    const char* name;
    PlatformBuild build;
    // One flag covers three rows, because power saving is expected exactly where the two window
    // rows are hidden.
    bool window_rows;
  };
  const std::vector<Case> cases = {
      {"desktop", PlatformBuild{}, true},
      {"phone", PlatformBuild{.android = true}, false},
      {"web", PlatformBuild{.web = true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsScreen& screen = open(&platform_of(c.build));
    EXPECT_EQ(screen.parts().fullscreen_row->is_visible(), c.window_rows);
    EXPECT_EQ(screen.parts().resolution_row->is_visible(), c.window_rows);
    EXPECT_EQ(screen.parts().power_saving_row->is_visible(), !c.window_rows);
    EXPECT_FALSE(screen.parts().reset_profile_row->is_visible());
    EXPECT_FALSE(screen.parts().discovery_row->is_visible());
    screen.queue_free();
    step();
  }
  settings().translator = true;
  // The null platform means the context's own is used, not the last one made in the loop.
  // Translator mode and the editor build are both on here, and the two rows hidden in the loop now
  // show.
  SettingsScreen& screen = open(nullptr, /*editor_build=*/true);
  EXPECT_TRUE(screen.parts().discovery_row->is_visible());
  EXPECT_TRUE(screen.parts().reset_profile_row->is_visible());
}

// The values go straight into the settings before the screen opens and no control is touched, so
// the controls can have them only from there. A stored fullscreen has to disable the resolution
// list as well, just as switching it on does.
TEST_F(SettingsScreenTest, ItShowsTheStoredValues) {
  settings().fullscreen = true;
  settings().power_saving = true;
  settings().music = 20.0;
  settings().sound = 70.0;
  settings().discovery = false;
  SettingsScreen& screen = open();
  EXPECT_TRUE(screen.parts().fullscreen->is_pressed());
  EXPECT_TRUE(screen.parts().resolution->is_disabled());
  EXPECT_TRUE(screen.parts().power_saving->is_pressed());
  EXPECT_EQ(screen.parts().music->get_value(), 20.0);
  EXPECT_EQ(screen.parts().sound->get_value(), 70.0);
  EXPECT_FALSE(screen.parts().discovery->is_pressed());
}

TEST_F(SettingsScreenTest, SlidersSetTheBusesAtOnceAndSaveOnlyWhenADragChangedThem) {
  SettingsScreen& screen = open();
  engine::HSlider& music = *screen.parts().music;
  music.grab_focus();
  // One key step adds 1 to the starting value of 50. The bus takes the value as a fraction, so 51
  // becomes a volume of 0.51.
  engine::InputEvent right = engine::ActionEvent{"ui_right", true};
  music.gui_input(right);
  EXPECT_EQ(settings().music, 51.0);
  EXPECT_FLOAT_EQ(app_.audio_server().bus_get_volume("Music"), 0.51f);
  EXPECT_FALSE(settings().saving);  // the keyboard saves nothing by itself

  // Sends a button event directly to the slider, in the slider's own coordinates. A press followed
  // by a release at the same x makes a whole drag.
  const auto press = [&](bool pressed, float x) {
    engine::MouseButtonEvent button;
    button.pressed = pressed;
    button.position = {x, 10.0f};
    music.gui_input(button);
  };
  const float width = music.get_size().x;
  // The slider already stands at 51, and 0.51 of its width picks 51 again, so the release finds no
  // change to save.
  press(true, width * 0.51f);
  press(false, width * 0.51f);
  EXPECT_FALSE(settings().saving);  // a drag that changed nothing

  // The far right end picks 100, which differs from the 51 held at the press, so this release does
  // save.
  press(true, width);
  press(false, width);
  EXPECT_EQ(settings().music, 100.0);
  EXPECT_FLOAT_EQ(app_.audio_server().bus_get_volume("Music"), 1.0f);
  EXPECT_TRUE(settings().saving);

  screen.parts().sound->set_value(30.0);
  EXPECT_FLOAT_EQ(app_.audio_server().bus_get_volume("Sound"), 0.3f);
  EXPECT_EQ(settings().sound, 30.0);
}

// A catalogue is listed under its own LANG_NAME message. The German one has it and appears as
// "Deutsch"; the French one has only another message and is left out. Both are added before the
// screen opens and fills its list.
TEST_F(SettingsScreenTest, LanguagesAreTheCataloguesThatNameThemselvesAndAChoiceApplies) {
  auto mod = std::make_shared<engine::Translation>("de");
  mod->add_message("LANG_NAME", "Deutsch");
  mod->add_message("SETTINGS_BACK", "Zurück");
  engine::translation_server().add_translation(mod);
  auto nameless = std::make_shared<engine::Translation>("fr");
  nameless->add_message("SETTINGS_BACK", "Retour");
  engine::translation_server().add_translation(nameless);

  SettingsScreen& screen = open();
  EXPECT_EQ(item_texts(*screen.parts().language), (std::vector<std::string>{"English", "Deutsch"}));
  EXPECT_EQ(screen.parts().language->get_selected(), 0);

  screen.parts().language->choose(1);
  EXPECT_EQ(engine::translation_server().get_locale(), "de");
  EXPECT_EQ(settings().locale, "de");
  EXPECT_TRUE(settings().saving);
  step();
  // The locale must also reach the JSON form of the settings, not only the live field.
  EXPECT_EQ(settings().to_json()["locale"], "de");
}

TEST_F(SettingsScreenTest, PowerSavingCapsTheFrameRate) {
  // Android is chosen because the power saving row is visible there; on desktop it is hidden.
  SettingsScreen& screen = open(&platform_of(PlatformBuild{.android = true}));
  screen.parts().power_saving->set_pressed(true);
  EXPECT_EQ(app_.scene_tree().get_max_fps(), 30);
  EXPECT_TRUE(settings().power_saving);
  EXPECT_TRUE(settings().saving);
  screen.parts().power_saving->set_pressed(false);
  EXPECT_EQ(app_.scene_tree().get_max_fps(), 60);
}

TEST_F(SettingsScreenTest, ResetsEmptyTheTutorialsAndTheProfileAndDiscoveryIsStored) {
  settings().tutorials = {{"shop", true}, {"match", true}};
  // Three runs are recorded first, so that the zero read after the reset means something.
  app_.player_profile().stat_add("runs", "orange", 3);
  SettingsScreen& screen = open(nullptr, true);
  screen.parts().reset_tutorials_button->pressed.emit();
  EXPECT_TRUE(settings().tutorials.empty());
  EXPECT_TRUE(settings().saving);
  step();

  // The first reset emptied the tutorials, so one is put back to show that resetting the profile
  // clears them too.
  settings().tutorials = {{"shop", true}};
  screen.parts().reset_profile_button->pressed.emit();
  EXPECT_TRUE(settings().tutorials.empty());
  EXPECT_EQ(app_.player_profile().stat_get_int("runs"), 0);

  // Flipping whatever value is stored makes this a real change whether discovery starts on or off.
  screen.parts().discovery->set_pressed(!settings().discovery);
  EXPECT_EQ(settings().discovery, screen.parts().discovery->is_pressed());
}

TEST_F(SettingsScreenTest, WithFocusNavigationTheLastFocusedControlTakesTheFocusAgain) {
  FakeControllers controllers;
  // The id 3 has to match the device id in the gamepad events below.
  controllers.preset(3, "Xbox Wireless Controller");
  InputExt input_ext(InputExtServices{app_.stage().input(), &controllers,
                                      [] { return std::string("en"); }, [](bool) {}},
                     /*disabled=*/false);
  SettingsScreen& screen = open(nullptr, false, &input_ext);
  // Taken while the pointer is still in use, as the value the screen must return to after gamepad
  // navigation has set it to IGNORE.
  const engine::MouseFilter pointer_filter = screen.get_mouse_filter();

  ASSERT_TRUE(
      input_ext.input_device_detect_change(engine::GamepadButtonEvent{3, engine::GAMEPAD_X, true}));
  EXPECT_TRUE(screen.parts().fullscreen->has_focus());  // none was focused before
  EXPECT_EQ(screen.get_mouse_filter(), engine::MouseFilter::IGNORE);

  screen.parts().music->grab_focus();
  // Moving the mouse makes the pointer the current device: the slider loses the focus, but
  // last_focus still points to it, and the next gamepad press gives it back.
  engine::MouseMotionEvent motion;
  motion.position = {10.0f, 10.0f};
  ASSERT_TRUE(input_ext.input_device_detect_change(motion));
  EXPECT_FALSE(screen.parts().music->has_focus());
  EXPECT_EQ(screen.last_focus.get(), screen.parts().music);
  EXPECT_EQ(screen.get_mouse_filter(), pointer_filter);

  ASSERT_TRUE(
      input_ext.input_device_detect_change(engine::GamepadButtonEvent{3, engine::GAMEPAD_X, true}));
  EXPECT_TRUE(screen.parts().music->has_focus());
}

TEST_F(SettingsScreenTest, BackSwitchesToANewMainMenuThroughTheTransition) {
  SettingsScreen& screen = open();
  // The screen is freed during the transition, so `screen` must not be used afterwards. The
  // ObjectRef can still be asked, and gives null once the node is gone.
  engine::ObjectRef<engine::Node> alive(&screen);
  screen.parts().back_button->pressed.emit();
  EXPECT_EQ(menus_made_, 1);
  // 70 frames of 1/60 s are about 1.17 seconds, enough for the transition to finish. The menu
  // itself was made at the press, before the first of these frames.
  for (int frame = 0; frame < 70; ++frame) step();
  EXPECT_FALSE(alive.get());
  ASSERT_EQ(app_.stage().screens().get_child_count(), 1);
  EXPECT_EQ(app_.stage().screens().get_child(0)->get_name(), "MainMenu");
}

}  // namespace
