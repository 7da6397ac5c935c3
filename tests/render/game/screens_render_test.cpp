// The screens' frame drawn through SDL's software renderer in an offscreen window: the
// backdrop with a finished wipe under a tutorial, saved to build/test-output/tutorial.png,
// and the transition's white over all of it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../engine/offscreen_window.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene_tree.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/core/assets_folder.h"
#include "screens/transition/transition.h"
#include "screens/tutorial/tutorial.h"
#include "support/app_fixture.h"
#include "views/decor/background.h"

namespace {

using engine::Color;

// Takes one stage through three states and captures each: the untouched backdrop, the wiped
// backdrop dimmed under a tutorial, and the transition's white. Colours are compared by the sum of
// their channel differences, or by their channel sums when only lighter or darker matters. The
// second picture is judged against the first at the same corner pixel, so the plain capture must
// come before the wipe begins.
float distance(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
float brightness(const Color& c) {
  return c.r + c.g + c.b;
}

class ScreensRender : public AppTest {
 protected:
  // Steps are a tenth of a second: 10 of them give the wipe and the tutorial one second, 5 give
  // the transition half a second.
  void frames(int count) {
    for (int i = 0; i < count; ++i) app_.context().scene_tree().step(0.1);
  }
};

TEST_F(ScreensRender, AWipedBackdropDimmedByATutorialThenCoveredByTheTransition) {
  auto window = render_test::offscreen_window(1920, 1080);
  ASSERT_NE(window, nullptr);
  Stage stage(app_.context().scene_tree(),
              StageOptions{.window = window.get(), .assets_dir = assets_folder()});
  // Background, menu and transition go to separate layers of the stage, the transition to the
  // overlays, from where its white has to cover the other two.
  auto* background = stage.backdrop().add_child(std::make_unique<Background>(stage));
  auto* menu = stage.screens().add_child(std::make_unique<engine::Node>("MainMenu"));
  auto* transition = stage.overlays().add_child(
      std::make_unique<Transition>(stage, app_.context().audio_server()));
  frames(1);
  const engine::Image plain =
      engine::capture_view(stage.viewport(), window->renderer(), {1920, 1080});
  // 20 pixels in from the left and bottom edges, well clear of the tutorial box placed at (510,
  // 320), so that only backdrop and dimming are seen here.
  const Color corner_before = plain.get_pixel(20, 1060);

  // Yellow has full red and no blue, so the wipe can still be recognised under the dimming by blue
  // lying below red.
  background->paint_background(Color(1.0f, 1.0f, 0.0f));
  InputExt input_ext(
      InputExtServices{stage.input(), nullptr, [] { return std::string("en"); }, [](bool) {}});
  auto* tutorial = menu->add_child(std::make_unique<Tutorial>(
      stage, TutorialServices{app_.context().player_settings(), input_ext,
                              app_.context().audio_server()}));
  tutorial->parts().content->set_position({510, 320});
  Slide slide;
  slide.text = "Turn cards face up to find equal ones.";
  slide.button_text = "Got it";
  slide.card_image_show = true;
  tutorial->start("render", {slide});
  frames(10);
  const engine::Image dimmed =
      engine::capture_view(stage.viewport(), window->renderer(), {1920, 1080});
  dimmed.save_png(std::string(TEST_OUTPUT_DIR) + "/tutorial.png");

  const Color corner_after = dimmed.get_pixel(20, 1060);
  EXPECT_LT(brightness(corner_after), brightness(corner_before)) << "the dimming shows";
  EXPECT_LT(corner_after.b, corner_after.r) << "the yellow wipe shows through it";
  const engine::Rect2 box = tutorial->parts().content->get_global_rect();
  // Samples 20 pixels in from the left and 12 up from the bottom of the box, to meet its fill and
  // not the text or button.
  const Color box_fill =
      dimmed.get_pixel(static_cast<int>(box.position.x + 20), static_cast<int>(box.end().y - 12));
  EXPECT_LT(distance(box_fill, Color::from_rgba8(0x2b, 0x1d, 0x3a)), 0.1f);

  // The next screen's node is handed over to the transition; the test looks at the white alone,
  // not at the screen that follows.
  transition->start(std::make_unique<engine::Node>("CatSelect"));
  frames(5);
  const engine::Image white =
      engine::capture_view(stage.viewport(), window->renderer(), {1920, 1080});
  // Two opposite corners and the centre, so a cover that is too small or out of place is noticed.
  for (const auto& [x, y] : {std::pair{5, 5}, std::pair{960, 540}, std::pair{1915, 1075}}) {
    EXPECT_LT(distance(white.get_pixel(x, y), engine::WHITE), 0.02f) << x << "," << y;
  }
}

}  // namespace
