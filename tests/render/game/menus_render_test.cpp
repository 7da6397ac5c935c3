// The settings screen and the feedback form drawn through SDL's software renderer in an
// offscreen window, saved to build/test-output/settings.png and feedback.png (and the form with
// Send disabled and enabled to feedback_send_*.png); the form's screenshot taken from that window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/offscreen_window.h"
#include "app/app.h"
#include "app/screen_services.h"
#include "colour_distance.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/text_edit.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "engine/net/http_client.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/core/assets_folder.h"
#include "rules/settings/fake_settings_window.h"
#include "rules/settings/player_settings.h"
#include "screens/feedback/feedback.h"
#include "screens/settings/settings_screen.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "views/widgets/button_ext.h"
#include "window_app.h"

namespace {

using engine::Color;

// Draws the settings screen and the feedback form in the app's window and checks single pixels for
// known interface colours. Each test adds its view to the stage, steps frames so that it settles,
// then takes a picture, which is also saved to disk. The feedback tests call display() after a
// first frame and step twelve more before looking.
class MenusRender : public WindowApp {
 protected:
  void frames(int count) {
    // One frame here is a tenth of a second, so frames(12) plays 1.2 seconds.
    for (int i = 0; i < count; ++i) app_.scene_tree().step(0.1);
  }
  engine::Image picture(const std::string& file_name) {
    engine::Image shown =
        engine::capture_view(app_.stage().viewport(), window_->renderer(), {1920, 1080});
    shown.save_png(std::string(TEST_OUTPUT_DIR) + "/" + file_name);
    return shown;
  }
  static bool shows(const engine::Image& picture, const Color& colour) {
    // Reads every fourth pixel both ways, at most 480 x 270 = 129600 reads for a full picture, and
    // stops at the first match. A solid patch of 4 x 4 pixels is sure to be hit; thinner lines or
    // lettering may slip between the samples.
    for (int y = 0; y < picture.height(); y += 4) {
      for (int x = 0; x < picture.width(); x += 4) {
        if (colour_distance(picture.get_pixel(x, y), colour) < 0.02f) return true;
      }
    }
    return false;
  }
};

TEST_F(MenusRender, SettingsRowsShowTheirControls) {
  ASSERT_NE(window_, nullptr);
  FakeSettingsWindow window;
  SettingsScreenServices services = settings_screen_services(test_context(), nullptr);
  // The fake takes the window's place in the services before the screen receives them.
  services.window = &window;
  app_.player_settings().fullscreen = true;
  app_.stage().screens().add_child(std::make_unique<SettingsScreen>(app_.stage(), services));
  frames(2);
  const engine::Image shown = picture("settings.png");
  EXPECT_TRUE(shows(shown, Color::from_rgba8(0xff, 0x69, 0xb4)));  // buttons, the ticked box
  EXPECT_TRUE(shows(shown, Color::from_rgba8(0x2b, 0x1d, 0x3a)));  // the lists' boxes
}

TEST_F(MenusRender, FeedbackFormCoversTheGameAndItsScreenshotIsTheGameAlone) {
  ASSERT_NE(window_, nullptr);
  auto* game = app_.stage().screens().add_child(std::make_unique<engine::ColorRect>("Game"));
  // A flat green stands for the game, a colour easily told from the form's dark purple panel, so
  // one pixel shows which of the two was captured.
  game->set_color(Color(0.0f, 0.5f, 0.0f));
  game->set_size({1920.0f, 1080.0f});
  auto* feedback = app_.stage().overlays().add_child(
      std::make_unique<Feedback>(app_.stage(), feedback_services(test_context())));
  frames(1);
  feedback->display();
  frames(12);
  ASSERT_FALSE(feedback->screenshot.empty());
  EXPECT_EQ(picture("feedback.png").get_pixel(1400, 200),
            Color::from_rgba8(0x2b, 0x1d, 0x3a));  // the panel

  const std::string shot = std::string(TEST_OUTPUT_DIR) + "/feedback_screenshot.jpg";
  // The bytes go through a file because the image is loaded back by path, which also proves that
  // the screenshot is a readable picture.
  ASSERT_TRUE(engine::file_write_atomic(shot, engine::http_body_from_bytes(feedback->screenshot)));
  const std::optional<engine::Image> sent = engine::Image::load_file(shot);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->width(), 1920);
  const Color centre = sent->get_pixel(960, 540);
  // JPEG is lossy, so the green is compared with a tolerance, not exactly.
  EXPECT_NEAR(centre.g, 0.5f, 0.05f);  // the game's green, no form over it
  EXPECT_LT(centre.r, 0.05f);
}

// Send stays grey until there is something to send, then shows the buttons' pink.
TEST_F(MenusRender, FeedbackSendLooksDisabledUntilThereIsText) {
  ASSERT_NE(window_, nullptr);
  auto* feedback = app_.stage().overlays().add_child(
      std::make_unique<Feedback>(app_.stage(), feedback_services(test_context())));
  frames(1);
  feedback->display();
  frames(12);
  const engine::Rect2 send = feedback->parts().send->get_global_rect();
  // A point 24 pixels in from the button's left edge at half its height. Both pictures are read at
  // this same point, so a change of colour comes from the button's state.
  const int x = static_cast<int>(send.position.x + 24.0f);
  const int y = static_cast<int>(send.position.y + send.size.y * 0.5f);
  const Color pink = Color::from_rgba8(0xff, 0x69, 0xb4);

  const Color disabled = picture("feedback_send_disabled.png").get_pixel(x, y);
  // Grey means the three channels nearly agree. The enabled pink could not pass: its red is 1.0
  // and its green 105 / 255, about 0.41.
  EXPECT_NEAR(disabled.r, disabled.g, 0.02f);
  EXPECT_NEAR(disabled.g, disabled.b, 0.02f);
  EXPECT_LT(disabled.r, 0.5f);

  feedback->parts().text_edit->set_text("The cats are lovely.");
  // The test calls text_changed() itself after filling the box, then steps one frame so that the
  // next picture shows Send's new state.
  feedback->text_changed();
  frames(1);
  // An exact match works here because this pixel comes straight from the rendered picture, with no
  // JPEG in between.
  EXPECT_EQ(picture("feedback_send_enabled.png").get_pixel(x, y), pink);
}

}  // namespace
