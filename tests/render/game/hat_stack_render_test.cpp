// A cat with four hats stacked on its head, drawn through SDL's software renderer into
// build/test-output/hat_stack.png: the cat stands at the bottom centre, each hat is drawn
// where the pile placed it, one above the other, and nothing floats above the top hat.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/offscreen_window.h"
#include "app/app.h"
#include "app/view_services.h"
#include "backdrop_fill.h"
#include "colour_distance.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "pixel_count.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/core/assets_folder.h"
#include "support/app_fixture.h"
#include "views/hat_stack/cat_figure.h"
#include "views/hat_stack/hat_stack.h"
#include "views/hats/hat.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect2;
using engine::Vec2;

Rect2 around(Vec2 centre, float half) {
  return {centre - Vec2(half, half), {2 * half, 2 * half}};
}

TEST_F(AppTest, ACatWithFourStackedHatsIsDrawnWithEveryHatWhereThePilePutIt) {
  auto window = render_test::offscreen_window(1920, 1080);
  ASSERT_NE(window, nullptr);
  AppContext& app = app_.context();
  Stage stage(app.scene_tree(),
              StageOptions{.window = window.get(), .assets_dir = assets_folder()});
  backdrop_fill(stage.viewport());

  auto* stack = stage.viewport().add_child(
      std::make_unique<HatStack>(HatStackServices{.stage = stage,
                                                  .audio = app.audio_server(),
                                                  .hats = hat_services(app),
                                                  .unlock_event = {},
                                                  .input_ext = nullptr,
                                                  .hat_keys = {},
                                                  .hat_from_key = {}}));
  stack->set_size({1920, 1080});
  stack->blink_enabled = false;
  const CatData* cat = app.game_data().cat_defs.get("orange");
  ASSERT_NE(cat, nullptr);
  stack->cat_data_set(cat);
  stack->stack_swing_toggle();  // a still pile
  for (const char* key : {"h001", "h002", "h003", "h004"}) {
    auto hat = std::make_shared<HatData>();
    hat->key = key;
    hat->lower_pos = {0.0f, 40.0f};
    hat->upper_pos = {0.0f, -50.0f};
    stack->hat_add(hat);
  }
  for (int frame = 0; frame < 240; ++frame) app.scene_tree().step(1.0 / 60);  // landed, still
  ASSERT_EQ(stack->hats.size(), 4u);

  const Image picture = engine::capture_view(stage.viewport(), window->renderer(), {1920, 1080});
  picture.save_png(std::string(TEST_OUTPUT_DIR) + "/hat_stack.png");

  // The cat's body stands at the bottom centre.
  const Vec2 body = stack->parts().cat_figure->parts().cat_image->get_global_position();
  EXPECT_NEAR(body.x, 960.0f, 1.0f);
  EXPECT_GT(pixels_off(picture, around(body, 100), kBackdrop, 0.1f), 200 * 200 / 2);
  // Its eyes are drawn (eye background and pupils under the see-through holes).
  EXPECT_GT(
      pixels_off(picture,
                 around(stack->parts().cat_figure->parts().left_pupil->get_global_position(), 8),
                 kBackdrop, 0.1f),
      100);
  // Every hat is drawn on its own shape, each higher than the one below.
  float below = 1e9f;
  for (const Hat* hat : stack->hats) {
    const Vec2 centre = hat->get_global_position();
    EXPECT_LT(centre.y, below);
    below = centre.y;
    EXPECT_GT(pixels_off(picture, around(centre, 40), kBackdrop, 0.1f), 80 * 80 / 3)
        << hat->hat_data->key;
  }
  // Nothing above the top hat's upper anchor.
  const Vec2 top = stack->parts().cat_node->to_global(stack->hat_lower_positions.back());
  EXPECT_EQ(
      pixels_off(picture, {{top.x - 150, 0}, {300, std::max(0.0f, top.y - 130)}}, kBackdrop, 0.1f),
      0);
}

}  // namespace
