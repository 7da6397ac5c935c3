/*
 * Checks how the player settings are read, held to their ranges, applied and written back, using
 * files on disk and a fake window. A test puts a settings file in place with start_with, or calls
 * start on whatever the folder holds, then looks at the fields, the buses, the window and the
 * file. A direct save writes at once, while a queued one waits for the end of the frame, so step
 * must run before a queued save can be read. A missing file and a file without a value give
 * different results; a damaged file counts as a missing one.
 */
#include "rules/settings/player_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "engine/scene/scene_tree.h"
#include "rules/content/content_services.h"
#include "rules/core/timings.h"
#include "rules/settings/fake_settings_window.h"
#include "rules/settings/settings_test_support.h"

namespace {

using engine::LogLevel;

// Adds a catalogue to the shared translation server. With no key the catalogue stays empty, which
// is enough where only its locale matters. The order of the calls matters to tests that look
// catalogues up by index.
void catalogue_add(const std::string& locale, const std::string& key = "",
                   const std::string& resource = "") {
  auto catalogue = std::make_shared<engine::Translation>(locale, resource);
  if (!key.empty()) catalogue->add_message(key, "text");
  engine::translation_server().add_translation(catalogue);
}

// Uses the settings the rules context made itself, with no file written beforehand. Several flags
// are true here that read as false from a file without them, so these values can't stand in for
// those of an empty file.
TEST_F(RulesTest, FirstStartKeepsTheFirstStartValuesAndWritesThemAtTheEndOfTheFrame) {
  PlayerSettings& settings = rules_.settings();
  EXPECT_EQ(settings.settings_path, user_data_path("profiles/0/settings.json"));
  EXPECT_FALSE(settings.fullscreen);
  EXPECT_DOUBLE_EQ(settings.music, 50.0);
  EXPECT_DOUBLE_EQ(settings.sound, 50.0);
  EXPECT_FALSE(settings.power_saving);
  EXPECT_EQ(settings.locale, "en");
  EXPECT_DOUBLE_EQ(settings.animation_speed, 1.0);
  EXPECT_TRUE(settings.discovery);
  EXPECT_TRUE(settings.tooltips_type_icons);
  EXPECT_TRUE(settings.tutorials.empty());
  EXPECT_TRUE(settings.dev_popup);
  EXPECT_TRUE(settings.send_analytics);
  EXPECT_FALSE(settings.load_mods);
  EXPECT_FALSE(settings.translator);
  // The settings screen shows 50: the buses play at it.
  EXPECT_FLOAT_EQ(rules_.buses.music, 0.5f);
  EXPECT_FLOAT_EQ(rules_.buses.sound, 0.5f);
  EXPECT_DOUBLE_EQ(Timings::board_deal_pre, 1.0);
  EXPECT_EQ(rules_.tree().get_max_fps(), 60);  // the desktop cap, untouched without power saving

  // The start itself queues a save: the flag is up, but the file must not exist until the frame
  // has ended.
  EXPECT_TRUE(settings.saving);
  EXPECT_FALSE(engine::file_exists(settings.settings_path));
  rules_.tree().step(0.016);
  EXPECT_FALSE(settings.saving);
  // Compares the whole text, so the order of the keys, the indent, the final newline and 50.0
  // being written as a real are all fixed here. A new stored field has to be added to this text.
  // An unreadable file becomes an empty string and fails the comparison.
  EXPECT_EQ(engine::file_read_all(settings.settings_path).value_or(""),
            R"({
  "save_version": 1,
  "fullscreen": false,
  "music": 50.0,
  "sound": 50.0,
  "locale": "en",
  "animation_speed": 1.0,
  "power_saving": false,
  "discovery": true,
  "tutorials": {},
  "dev_popup": true,
  "send_analytics": true,
  "load_mods": false,
  "translator": false
}
)");
}

TEST_F(SettingsTest, QueueSaveWritesOnceAtTheEndOfTheFrame) {
  PlayerSettings& settings = start(nullptr);
  step();
  ASSERT_EQ(saves, 1);  // the start-up save

  settings.queue_save();
  settings.queue_save();
  EXPECT_TRUE(settings.saving);
  EXPECT_EQ(saves, 1);
  step();
  EXPECT_EQ(saves, 2);
  EXPECT_FALSE(settings.saving);
  step();
  EXPECT_EQ(saves, 2);

  // A save still pending when the settings go is dropped with them.
  settings.queue_save();
  // Destroys the settings while their save is still queued, so the reference above must not be
  // used from here on. The step that follows shows that the end of the frame no longer reaches
  // them.
  settings_.reset();
  step();
  EXPECT_EQ(saves, 2);
}

TEST_F(SettingsTest, SaveWritesTheFieldsBackAndTheyReadTheSame) {
  PlayerSettings& first = start_with(R"({"music": 20, "sound": 70.5, "locale": "en",
      "animation_speed": 1.5, "discovery": true, "dev_popup": true, "send_analytics": false,
      "load_mods": true, "translator": true, "power_saving": true,
      "tutorials": {"shop": true, "match_game": false}})");
  // Changes a field after loading, so the file must be written from the fields in memory and not
  // copied from the text that was read.
  first.tutorials["deck_hint"] = true;
  // Writes at once, so the next start finds the new file without a frame in between.
  first.save();
  PlayerSettings& again = start(nullptr);
  EXPECT_DOUBLE_EQ(again.music, 20.0);
  EXPECT_DOUBLE_EQ(again.sound, 70.5);
  EXPECT_DOUBLE_EQ(again.animation_speed, 1.5);
  EXPECT_TRUE(again.discovery);
  EXPECT_TRUE(again.dev_popup);
  EXPECT_FALSE(again.send_analytics);
  EXPECT_TRUE(again.load_mods);
  EXPECT_TRUE(again.translator);
  EXPECT_TRUE(again.power_saving);
  // The cap shows that power saving was applied on loading, not just read into its field.
  EXPECT_EQ(rules_.tree().get_max_fps(), PlayerSettings::kPowerSavingMaxFps);
  const std::map<std::string, bool> tutorials{
      {"deck_hint", true}, {"match_game", false}, {"shop", true}};
  EXPECT_EQ(again.tutorials, tutorials);
  EXPECT_FLOAT_EQ(rules_.buses.music, 0.2f);
  EXPECT_FLOAT_EQ(rules_.buses.sound, 0.705f);
}

// Values outside a range move to its nearest end: music 140 becomes 100 and the bus plays at 1.0,
// speed 3 becomes 2 and speed 0.1 becomes 0.25. A value of the wrong type reads like an absent
// one, so "loud" gives 50 and "slow" gives 0.25.
TEST_F(SettingsTest, StoredValuesAreHeldToTheirRangesAndAbsentOnesReadAsTheFileSays) {
  struct Case {
    const char* file;
    double music;
    float music_bus;
    double sound;
    double animation_speed;
  };
  const Case cases[] = {
      {R"({"music": 140, "sound": -5, "animation_speed": 3})", 100.0, 1.0f, 0.0, 2.0},
      {R"({"music": -5, "sound": 140, "animation_speed": 0.1})", 0.0, 0.0f, 100.0, 0.25},
      {R"({"music": 35, "animation_speed": 1.25})", 35.0, 0.35f, 50.0, 1.25},
      {R"({})", 50.0, 0.5f, 50.0, 0.25},  // no speed stored reads as the fastest
      {R"({"music": "loud", "animation_speed": "slow"})", 50.0, 0.5f, 50.0, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    PlayerSettings& settings = start_with(c.file);
    EXPECT_DOUBLE_EQ(settings.music, c.music);
    EXPECT_FLOAT_EQ(rules_.buses.music, c.music_bus);
    EXPECT_DOUBLE_EQ(settings.sound, c.sound);
    EXPECT_FLOAT_EQ(rules_.buses.sound, static_cast<float>(c.sound / 100));
    EXPECT_DOUBLE_EQ(settings.animation_speed, c.animation_speed);
    // This timing is 1.0 at normal speed, so it equals the speed factor itself. A smaller factor
    // means a shorter wait, which is why 0.25 is the fastest.
    EXPECT_DOUBLE_EQ(Timings::board_deal_pre, c.animation_speed);
    // This timing must stay at 0.3 whatever the speed is.
    EXPECT_DOUBLE_EQ(Timings::card_reveal_briefly, 0.3);
  }
}

// An empty object is a valid file, so the first-start values don't apply: discovery, dev_popup and
// send_analytics are true without a file but false here.
TEST_F(SettingsTest, AbsentFlagsReadAsFalse) {
  PlayerSettings& settings = start_with("{}");
  EXPECT_FALSE(settings.fullscreen);
  EXPECT_FALSE(settings.discovery);
  EXPECT_FALSE(settings.dev_popup);
  EXPECT_FALSE(settings.send_analytics);
  EXPECT_FALSE(settings.load_mods);
  EXPECT_FALSE(settings.translator);
  EXPECT_FALSE(settings.power_saving);
  EXPECT_TRUE(settings.tutorials.empty());
  EXPECT_EQ(settings.locale, "en");
  EXPECT_TRUE(settings.tooltips_type_icons);  // never stored
}

// An exact match is kept, then a catalogue of the same language is taken, then English. So zh_TW
// finds zh_CN through "zh", while de_DE matches nothing and gives "en", as does an empty locale.
TEST_F(SettingsTest, CheckLocaleKeepsLoadedLocalesAndFallsBackByLanguage) {
  catalogue_add("en");
  catalogue_add("zh_CN");
  catalogue_add("ja");
  PlayerSettings& settings = start(nullptr);
  struct Case {
    const char* wanted;
    const char* expected;
  };
  const Case cases[] = {
      {"zh_TW", "zh_CN"}, {"ja_JP", "ja"}, {"de_DE", "en"}, {"fr", "en"},
      {"zh_CN", "zh_CN"}, {"ja", "ja"},    {"en_GB", "en"}, {"", "en"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(settings.check_locale(c.wanted), c.expected) << c.wanted;
  }
}

TEST_F(SettingsTest, TheLocaleComesFromTheSystemOnAFirstStartAndFromTheFileAfterwards) {
  catalogue_add("en");
  catalogue_add("zh_CN");
  catalogue_add("ja");
  // With that file left in place its locale would be used, and the system's would never be asked.
  ASSERT_TRUE(engine::file_remove(path()));  // the context's first-start file

  EXPECT_EQ(start(nullptr, "zh_TW").locale, "zh_CN");
  EXPECT_EQ(engine::translation_server().get_locale(), "zh_CN");
  // The start above only queued its save and no frame has run, so there may be nothing to remove.
  // What counts is that no file is left to hand zh_CN to the next start.
  ASSERT_TRUE(engine::file_remove(path()) || !engine::file_exists(path()));
  EXPECT_EQ(start(nullptr, "ja_JP").locale, "ja");
  EXPECT_EQ(engine::translation_server().get_locale(), "ja");

  // A file's locale wins over the system's; one the game does not ship reads as English.
  EXPECT_EQ(start_with(R"({"locale": "fr"})").locale, "en");
  EXPECT_EQ(engine::translation_server().get_locale(), "en");
  EXPECT_EQ(start_with(R"({"locale": "ja"})").locale, "ja");
  EXPECT_EQ(engine::translation_server().get_locale(), "ja");
}

TEST_F(SettingsTest, FindsTheEnglishCataloguesOfCardHatAndPaintNames) {
  engine::translation_server().clear();  // only this test's catalogues, not the game's own
  catalogue_add("en", "c001", "cards");
  catalogue_add("ja", "h001", "hats");
  catalogue_add("en", "h001", "hats");
  catalogue_add("en", "p001", "paints");
  catalogue_add("en", "menu_play", "menus");
  PlayerSettings& settings = start(nullptr);
  const auto& loaded = engine::translation_server().get_translations();
  // The indexes follow the order of the calls above. The Japanese hats at 1 come before the
  // English ones at 2, so a search that ignored the locale would pick the wrong catalogue.
  EXPECT_EQ(settings.cards_en, loaded[0]);
  EXPECT_EQ(settings.hats_en, loaded[2]);
  EXPECT_EQ(settings.paints_en, loaded[3]);
  // The content's usage events name the cards from it.
  loaded[0]->add_message("c001", "Apple");
  EXPECT_EQ(content_settings().english_card_name("c001"), "Apple");
  // A card without a message gives an empty string, not its key.
  EXPECT_EQ(content_settings().english_card_name("c999"), "");
}

// The file asks for a window and even stores a rect, but the platform overrides both: the game
// runs fullscreen and the rect is left out of what would be saved.
TEST_F(SettingsTest, FullscreenOnlyPlatformsAlwaysRunFullscreenOnceAFileExists) {
  PlatformSetup setup;
  setup.build.ios = true;
  const Platform phone(std::move(setup));
  FakeSettingsWindow window;
  file_write(R"({"fullscreen": false, "window_rect": [10, 10, 1280, 720]})");
  PlayerSettings& settings = start(&window, "en", &phone);
  EXPECT_TRUE(settings.fullscreen);
  EXPECT_TRUE(window.fullscreen());
  EXPECT_FALSE(settings.to_json().contains("window_rect"));
}

// The fake keeps its rect when fullscreen changes, so both halves see the same 40, 50, 1300, 800
// and only the fullscreen flag decides whether it is written.
TEST_F(SettingsTest, TheWindowRectIsSavedOnlyOutsideFullscreen) {
  FakeSettingsWindow window({{0, 0, 1920, 1080}}, {40, 50, 1300, 800});
  start_with(R"({"fullscreen": true})", &window);
  EXPECT_TRUE(window.fullscreen());
  step();
  ASSERT_TRUE(file_read());
  EXPECT_FALSE(file_read()->contains("window_rect"));
  EXPECT_EQ((*file_read())["fullscreen"], true);

  PlayerSettings& windowed = start_with(R"({"fullscreen": false})", &window);
  windowed.save();
  EXPECT_EQ((*file_read())["window_rect"], engine::Json::parse("[40, 50, 1300, 800]"));
}

TEST_F(SettingsTest, HeadlessRunsApplyNothingToAWindowAndSaveNoRect) {
  PlayerSettings& settings = start_with(R"({"window_rect": [10, 10, 1280, 720]})");
  // Five seconds is longer than the two-second wait after a window move, so a delayed save would
  // have come due within this call.
  settings.process_frame(5.0);
  settings.save();
  EXPECT_FALSE(file_read()->contains("window_rect"));
}

TEST_F(SettingsTest, RestoresTheStoredWindowOnlyWhereItFitsAndCanBeSeen) {
  const WindowRect full_hd{0, 0, 1920, 1080};
  struct Case {
    const char* name;
    std::vector<WindowRect> screens;
    const char* stored;
    WindowRect expected;
    // Tells whether the stored size fits, not the corner: 1600 by 900 at x 3000 fits a 1920 by
    // 1080 screen and keeps its size, but is centred at (1920 - 1600) / 2 = 160 and (1080 - 900) /
    // 2 = 90. A refused size of 2560 leaves the window at 1280 by 720, centred at 320, 180.
    bool fit;  // "window fit in the screen" is logged
  };
  const Case cases[] = {
      {"fits", {full_hd}, "[50, 60, 1600, 900]", {50, 60, 1600, 900}, true},
      {"too wide: centred at its size",
       {full_hd},
       "[0, 0, 2560, 1000]",
       {320, 180, 1280, 720},
       false},
      {"off every screen: centred at its stored size",
       {full_hd},
       "[3000, 200, 1600, 900]",
       {160, 90, 1600, 900},
       true},
      {"above the screen: centred",
       {full_hd},
       "[100, -2000, 800, 600]",
       {560, 240, 800, 600},
       true},
      {"on the second screen",
       {full_hd, {1920, 0, 2560, 1440}},
       "[2000, 100, 1600, 900]",
       {2000, 100, 1600, 900},
       true},
      {"small screen: shrunk to it and centred",
       {{0, 0, 1366, 768}},
       "[0, 0, 1600, 900]",
       {0, 0, 1366, 768},
       false},
      {"reals are read as whole numbers",
       {full_hd},
       "[50.7, 60.2, 1600.0, 900.0]",
       {50, 60, 1600, 900},
       true},
      {"a corner far past the integer range: centred",
       {full_hd},
       "[1e308, 2147483647, 800, 600]",
       {560, 240, 800, 600},
       true},
      {"a size below one is not restored",
       {full_hd},
       "[-2147483648, 0, -5, -5]",
       {320, 180, 1280, 720},
       false},
      {"a corner far below the integer range and no height",
       {full_hd},
       "[-1e308, -1e308, 800, 0]",
       {320, 180, 1280, 720},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a fit logged by an earlier case would be found again in a case that expects
    // none.
    logs.clear();
    FakeSettingsWindow window(c.screens);
    start_with(std::string(R"({"window_rect": )") + c.stored + "}", &window);
    EXPECT_EQ(window.get_rect(), c.expected);
    EXPECT_TRUE(logged(LogLevel::INFO, "[settings] attempt to restore window position and size"));
    EXPECT_EQ(logged(LogLevel::INFO, "[settings] window fit in the screen"), c.fit);
  }
}

TEST_F(SettingsTest, AScreenOfSizeZeroIsReportedAndTheWindowCentredAtItsSize) {
  FakeSettingsWindow window({{0, 0, 0, 0}}, {100, 100, 1280, 720});
  start_with(R"({"window_rect": [10, 10, 1600, 900]})", &window);
  EXPECT_TRUE(logged(LogLevel::ERROR, "[player_setttings] invalid screen size"));
  EXPECT_EQ(window.centred(), 1);
  // Only the size is checked, as centring on a screen of no size gives a negative corner: (0 -
  // 1280) / 2 = -640. The stored 1600 by 900 must not be applied.
  EXPECT_EQ(window.get_rect().width, 1280);
  EXPECT_EQ(window.get_rect().height, 720);
}

TEST_F(SettingsTest, AWindowIsLeftAsItIsWithoutAUsableRectOrWhenEmbedded) {
  const char* files[] = {
      R"({})",
      R"({"window_rect": [10, 10, 1600]})",
      R"({"window_rect": [10, 10, 1600, 900, 1]})",
      R"({"window_rect": [10, 10, "wide", 900]})",
      R"({"window_rect": "10, 10, 1600, 900"})",
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    FakeSettingsWindow window;
    start_with(file, &window);
    // Stricter than comparing rects: the fake notes any call that sets its position, size or
    // fullscreen state, even one that changes nothing.
    EXPECT_FALSE(window.touched());
  }

  FakeSettingsWindow embedded;
  // Must come before the start, which is when the rect is restored. The stored rect is a usable
  // one, so being embedded is the only reason to leave the window alone.
  embedded.set_embedded(true);
  start_with(R"({"window_rect": [10, 10, 1600, 900]})", &embedded);
  EXPECT_FALSE(embedded.touched());
  EXPECT_TRUE(logged(LogLevel::INFO, "[settings] embedded window, running in the editor?"));
}

// Each move starts the wait again, so five moves cost one write. The file must hold the last
// position, x = 200 + 4 * 10 = 240.
TEST_F(SettingsTest, ABurstOfMovesSavesOnceTwoSecondsAfterTheLast) {
  FakeSettingsWindow window;
  start(&window);
  step();
  ASSERT_EQ(saves, 1);  // the start-up save

  // Five moves within one second, a frame apart.
  for (int move = 0; move < 5; ++move) {
    window.player_move(200 + move * 10, 150);
    step();
  }
  // 1.75 s after the last move nothing is written yet; by 2 s one save is.
  for (int frame = 0; frame < 6; ++frame) step();
  EXPECT_EQ(saves, 1);
  step();
  step();
  EXPECT_EQ(saves, 2);
  // Many more frames without a move show that the wait doesn't start again after its save.
  for (int frame = 0; frame < 20; ++frame) step();
  EXPECT_EQ(saves, 2);
  EXPECT_EQ((*file_read())["window_rect"], engine::Json::parse("[240, 150, 1280, 720]"));
}

TEST_F(SettingsTest, ResizesAreSavedLikeMoves) {
  FakeSettingsWindow window;
  PlayerSettings& settings = start(&window);
  step();
  window.player_resize(1500, 850);
  step();
  // The wait is already running after the frame that reported the resize, before anything is
  // written.
  EXPECT_GT(settings.window_rect_save_delay, 0.0);
  for (int frame = 0; frame < 8; ++frame) step();
  EXPECT_EQ(saves, 2);
  EXPECT_EQ((*file_read())["window_rect"], engine::Json::parse("[100, 100, 1500, 850]"));
}

// Covers text that breaks off, valid JSON that isn't an object, and an empty file. Each must give
// the first-start values, so send_analytics is true here although an empty object would read it as
// false.
TEST_F(SettingsTest, ADamagedFileIsSetAsideAndTheGameStartsAsOnAFirstStart) {
  const char* damaged[] = {"{\"music\": 20, ", "[1, 2, 3]", ""};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    logs.clear();
    PlayerSettings& settings = start_with(text);
    EXPECT_TRUE(logged_starting(LogLevel::ERROR, "[settings] fail to open settings file: "));
    EXPECT_TRUE(
        logged_starting(LogLevel::WARNING, "[settings] damaged settings file set aside as "));
    EXPECT_DOUBLE_EQ(settings.music, 50.0);
    EXPECT_TRUE(settings.send_analytics);
    EXPECT_FLOAT_EQ(rules_.buses.music, 0.5f);
    // The damaged file has been moved away and its replacement is only queued, so the path stays
    // empty until the step below.
    EXPECT_FALSE(engine::file_exists(path()));
    step();
    ASSERT_TRUE(file_read());
    EXPECT_EQ((*file_read())["music"], 50.0);
  }
  // The three damaged files are all kept, each under its own name.
  const auto listing = engine::dir_list(user_data_path("profiles/0/"));
  ASSERT_TRUE(listing);
  int kept = 0;
  for (const std::string& name : listing->files) {
    if (!name.starts_with("settings.json.damaged-")) continue;
    ++kept;
    // The fallback must differ from all three texts. An empty string would match the third one and
    // hide a file that can't be read.
    const std::string text =
        engine::file_read_all(user_data_path("profiles/0/" + name)).value_or("?");
    EXPECT_TRUE(text == damaged[0] || text == damaged[1] || text == damaged[2]) << name;
  }
  // All three are set aside in one run, so a name used twice would replace an earlier file and
  // leave fewer than three.
  EXPECT_EQ(kept, 3);
}

}  // namespace
