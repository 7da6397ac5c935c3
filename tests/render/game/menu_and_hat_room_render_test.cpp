// The main menu after its intro and the run screen in a hat room, drawn through SDL's
// software renderer in an offscreen window, saved to build/test-output/main_menu.png and
// hat_room.png, and checked for what must be in each picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main_menu_wiring.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "pixel_count.h"
#include "rules/content/hat_data.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "screens/game/game.h"
#include "screens/hat_select/hat_select.h"
#include "screens/main_menu/dev_popup.h"
#include "screens/main_menu/main_menu.h"
#include "screens/tutorial/tutorial.h"
#include "views/hat_stack/hat_stack.h"
#include "views/progress/progress_track.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "window_app.h"

namespace {

// Builds whole screens in the app, plays them forward for a set time, then counts pixels inside
// the rectangles of the controls that should be drawn. Each test prepares settings and run state
// first, adds the screen to the stage, calls run() and takes one picture that its pixel checks
// share. Control rectangles are read after the capture with no step in between, so they still
// match the picture. The tests assert window_ first because capture() dereferences it for its
// renderer.
class MenuRender : public WindowApp {
 protected:
  void run(double seconds) {
    // Time moves in tenths of a second. The small margin absorbs rounding in the sum: ten
    // additions of 0.1 give 0.9999999999999999, so without it run(1.0) would take an eleventh
    // step.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.1) app_.scene_tree().step(0.1);
  }
  engine::Image capture(const char* name) {
    engine::Image shown =
        engine::capture_view(app_.stage().viewport(), window_->renderer(), {1920, 1080});
    // Saved before the caller checks anything, so a failed expectation still leaves its picture to
    // look at.
    shown.save_png(std::string(TEST_OUTPUT_DIR) + "/" + name);
    return shown;
  }
  // Pixels of the rectangle that are not the backdrop's near-uniform colour.
  static int busy(const engine::Image& image, const engine::Rect2& rect) {
    // The reference colour is read one pixel inside the top-left corner, so that spot has to be
    // plain background. A rectangle of one flat colour counts 0, whatever the colour is.
    const engine::Color corner = image.get_pixel(static_cast<int>(rect.position.x) + 1,
                                                 static_cast<int>(rect.position.y) + 1);
    return pixels_off(image, rect, corner, 0.12f);
  }
};

TEST_F(MenuRender, TheMenuAfterItsIntroShowsItsButtonsTheCatWithHatsAndTheStoreButton) {
  ASSERT_NE(window_, nullptr);
  // Has to be set before the menu is made. The next test leaves this setting alone and expects the
  // developer's message after 3.5 seconds, which would blur the buttons measured here.
  app_.player_settings().dev_popup = false;
  auto* menu = app_.stage().screens().add_child(main_menu_make(app_, {}));
  run(6.0);
  const engine::Image shown = capture("main_menu.png");
  auto* main_menu = dynamic_cast<MainMenu*>(menu);
  ASSERT_NE(main_menu, nullptr);
  for (ButtonExt* button :
       {main_menu->parts().new_game, main_menu->parts().continue_button, main_menu->parts().codex,
        main_menu->parts().settings, main_menu->parts().quit, main_menu->parts().store}) {
    SCOPED_TRACE(button->get_name());
    EXPECT_GT(busy(shown, button->get_global_rect()), 500) << "drawn, with its words";
  }
  // Compared with the menu's own key list, not a fixed number, so the check holds however many
  // hats the menu wears.
  EXPECT_EQ(main_menu->parts().hat_stack->hats.size(), main_menu->hat_keys().size());
  EXPECT_GT(busy(shown, main_menu->parts().hat_stack->get_global_rect()), 20000);
}

TEST_F(MenuRender, TheDevelopersMessageBlursTheMenuAndShowsItsLetterAndButton) {
  ASSERT_NE(window_, nullptr);
  auto* menu = dynamic_cast<MainMenu*>(app_.stage().screens().add_child(main_menu_make(app_, {})));
  ASSERT_NE(menu, nullptr);
  run(3.5);
  // The popup's parts are read below, so a null popup has to end the test here.
  ASSERT_NE(menu->dev_popup(), nullptr);
  const engine::Image shown = capture("dev_popup.png");
  const DevPopupParts& parts = menu->dev_popup()->parts();
  EXPECT_GT(busy(shown, parts.body->get_global_rect()), 5000) << "the letter's words";
  EXPECT_GT(busy(shown, parts.dismiss_button->get_global_rect()), 500);
}

TEST_F(MenuRender, TheHatRoomShowsThreeTilesHeadingTrackInfoBarAndTheCatWithHats) {
  ASSERT_NE(window_, nullptr);
  for (const char* key : {"hat_select", "hat_select_2", "hat_select_3", "deck_hint"}) {
    // Set before the game screen exists. The bundle test below leaves out hat_select_3 and gets a
    // tutorial box, so all of these flags matter for an uncovered room.
    app_.player_settings().tutorials[key] = true;
  }
  PlayerRun& player_run = app_.player_run();
  player_run.game_new("orange");
  // The level, snacks, hats and offer are written after game_new and before game_make, so the
  // screen is built from the finished run.
  player_run.level = 4;
  player_run.cat_snacks = 1250;
  for (const char* key : {"h001", "h005"}) player_run.hats.push_back(HatData::from_key(key));
  // An offer with bundle cards: the tiles show them under the hats.
  player_run.hat_unlocks = {"h003", "h012", "h015", "h016", "h017", "h018"};
  auto* game = dynamic_cast<Game*>(app_.stage().screens().add_child(game_make(app_, {})));
  ASSERT_NE(game, nullptr);
  run(4.0);
  const engine::Image shown = capture("hat_room.png");
  HatSelect* room = game->hat_select();
  ASSERT_NE(room, nullptr);
  // Six unlock keys give three tiles: keys and tiles are not one to one when the offer holds
  // bundle cards.
  ASSERT_EQ(room->hats.size(), 3u);
  EXPECT_GT(busy(shown, room->parts().heading->get_global_rect()), 2000);
  EXPECT_GT(busy(shown, room->parts().progress_track->get_global_rect()), 1000);
  EXPECT_GT(busy(shown, game->parts().info_bar->get_global_rect()), 1000);
  for (HatGoal* tile : room->hats) {
    SCOPED_TRACE(tile->hat_data->key);
    EXPECT_GT(busy(shown, tile->parts().price->get_global_rect()), 200);
  }
  EXPECT_EQ(game->parts().hat_stack->hats.size(), player_run.hats.size());
}

// The bundle tutorial raises the tile that brings cards above the dimming and puts its box
// beside it (where exactly: the hat room's scenario test); the box's words are seen.
TEST_F(MenuRender, TheBundleTutorialShowsTheRaisedTileBesideItsBox) {
  ASSERT_NE(window_, nullptr);
  for (const char* key : {"hat_select", "hat_select_2", "deck_hint"}) {
    // hat_select_3 is absent from this list, unlike in the test above, which lets the bundle
    // tutorial open.
    app_.player_settings().tutorials[key] = true;
  }
  PlayerRun& player_run = app_.player_run();
  player_run.game_new("orange");
  player_run.level = 4;
  player_run.hat_unlocks = {"h003", "h012", "h015", "h016", "h017", "h018"};
  auto* game = dynamic_cast<Game*>(app_.stage().screens().add_child(game_make(app_, {})));
  ASSERT_NE(game, nullptr);
  run(4.0);
  const engine::Image shown = capture("hat_room_bundle_tutorial.png");
  HatSelect* room = game->hat_select();
  ASSERT_NE(room, nullptr);
  const HatGoal* raised = nullptr;
  for (const HatGoal* tile : room->hats) {
    // The raised tile is known by its z index alone. If none is raised the pointer stays null and
    // the assertion below fails; if several were, the last would be kept.
    if (tile->get_z_index() == HatSelect::kAboveOverlay) raised = tile;
  }
  ASSERT_NE(raised, nullptr);
  const Tutorial* tutorial = room->tutorial();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_GT(busy(shown, tutorial->parts().label->get_global_rect()), 2000);
}

}  // namespace
