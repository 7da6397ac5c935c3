// The stand-in screen drawn through SDL's software renderer in an offscreen window, saved to
// build/test-output/showcase.png and checked for what must be in the picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/offscreen_window.h"
#include "colour_distance.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "pixel_count.h"
#include "rules/core/assets_folder.h"
#include "screens/showcase/showcase_card.h"
#include "screens/showcase/showcase_screen.h"
#include "support/app_fixture.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect2;

Rect2 inner(const Rect2& rect, float inset) {
  return {rect.position + engine::Vec2(inset, inset), rect.size - engine::Vec2(inset, inset) * 2};
}

class ShowcaseRender : public AppTest {};

TEST_F(ShowcaseRender, CardsPanelAndTextAreInThePicture) {
  auto window = render_test::offscreen_window(1920, 1080);
  ASSERT_NE(window, nullptr);
  Image picture;
  {
    // Lives in an inner block, so the stage is gone before the window it draws to.
    Stage stage(app_.context().scene_tree(),
                StageOptions{.window = window.get(), .assets_dir = assets_folder()});
    auto* screen = stage.screens().add_child(std::make_unique<ShowcaseScreen>(
        stage, app_.context().audio_server(), app_.context().game_data()));
    for (int frame = 0; frame < 30; ++frame) app_.context().scene_tree().step(1.0 / 60);
    picture = engine::capture_view(stage.viewport(), window->renderer(), {1920, 1080});
    ASSERT_EQ(picture.width(), 1920);
    picture.save_png(std::string(TEST_OUTPUT_DIR) + "/showcase.png");

    const Color backdrop = picture.get_pixel(4, 4);
    EXPECT_GT(backdrop.r, backdrop.b + 0.2f) << "a warm backdrop";

    // Every card shows a picture on its face, unlike the table around it.
    for (const ShowcaseCard* card : screen->cards()) {
      const Rect2 face = inner(card->get_global_rect(), 12.0f);
      // With the inset a face of 100 by 140 would be counted as 76 by 116, and more than 2204 of
      // its 8816 pixels would have to differ from the table.
      EXPECT_GT(pixels_off(picture, face, backdrop, 0.15f), face.size.x * face.size.y / 4)
          << card->get_picture_path();
    }

    // The panel's fill shows below its text, and the text shows above it.
    const Rect2 panel = screen->parts().text_panel->get_global_rect();
    const Rect2 label = screen->parts().label->get_global_rect();
    // Uses the height of the laid out text, as the label's own rectangle may reach further down
    // than its last line.
    const float text_bottom = label.position.y + screen->parts().label->get_content_size().y;
    // Guards the sample below, taken 16 pixels above the panel's end. If the panel ends at 900,
    // the text must end above 880, and the sample at 884 is then clear of it.
    ASSERT_LT(text_bottom + 20.0f, panel.end().y);
    const Color fill = picture.get_pixel(static_cast<int>(panel.center().x),
                                         static_cast<int>(panel.end().y - 16.0f));
    EXPECT_LT(colour_distance(fill, Color(1.0f, 0.95f, 0.86f)), 0.05f);
    const Rect2 text_area(label.position, {label.size.x, text_bottom - label.position.y});
    // Compared with the fill just sampled, so what counts here is what was drawn over the panel.
    EXPECT_GT(pixels_off(picture, text_area, fill, 0.15f), 5000) << "glyphs drawn on the panel";
  }
}

}  // namespace
