// A few hat views drawn through SDL's software renderer into build/test-output/hats.png: a
// plain hat, a hovered one glowing and enlarged, one without its own picture (the first
// hat's picture with its name), a locked one in the codex and one with a price.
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
#include "rules/content/hat_data.h"
#include "rules/core/assets_folder.h"
#include "support/app_fixture.h"
#include "views/hats/hat.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect2;
using engine::Vec2;

// The hat's own picture square on the canvas, grown by `margin`.
Rect2 square_of(const Hat& hat, float margin = 0.0f) {
  const Vec2 centre = hat.get_global_position();
  return {centre - Vec2(128 + margin, 128 + margin), {256 + 2 * margin, 256 + 2 * margin}};
}

class HatsRender : public AppTest {
 protected:
  Hat* hat_at(Stage& stage, const std::string& key, Rarity rarity, Vec2 position) {
    auto data = std::make_shared<HatData>();
    data->key = key;
    data->rarity = rarity;
    auto* hat = stage.viewport().add_child(
        std::make_unique<Hat>(stage, app_.context().audio_server(), hat_services(app_.context())));
    hat->set_position(position);
    hat->hat_data_set(data);
    return hat;
  }
};

TEST_F(HatsRender, HatsShowTheirPicturesGlowLockAndNames) {
  auto window = render_test::offscreen_window(1920, 1080);
  ASSERT_NE(window, nullptr);
  Stage stage(app_.context().scene_tree(),
              StageOptions{.window = window.get(), .assets_dir = assets_folder()});
  backdrop_fill(stage.viewport());
  Hat* plain = hat_at(stage, "h001", Rarity::COMMON, {250, 300});
  Hat* hovered = hat_at(stage, "h001", Rarity::COMMON, {650, 300});
  Hat* missing = hat_at(stage, "h999", Rarity::UNCOMMON, {1050, 300});
  Hat* locked = hat_at(stage, "h003", Rarity::RARE, {1450, 300});
  Hat* offered = hat_at(stage, "h002", Rarity::RARE, {650, 750});
  locked->locked = true;
  locked->codex_set();
  offered->price_set(1250);
  hovered->hover_on();
  for (int frame = 0; frame < 45; ++frame)  // the hover's sparks have died by then
    app_.context().scene_tree().step(1.0 / 60);

  const Image picture = engine::capture_view(stage.viewport(), window->renderer(), {1920, 1080});
  picture.save_png(std::string(TEST_OUTPUT_DIR) + "/hats.png");

  // A hat is drawn on its shape and nowhere else: its square's corners stay background.
  const int plain_drawn = pixels_off(picture, square_of(*plain), kBackdrop, 0.1f);
  EXPECT_GT(plain_drawn, 256 * 256 / 8);
  EXPECT_EQ(pixels_off(picture, {plain->get_global_position() - Vec2(128, 128), {12, 12}},
                       kBackdrop, 0.1f),
            0);
  // Hovered: larger and with its glowing rim, so it covers more of the canvas.
  EXPECT_GT(pixels_off(picture, square_of(*hovered, 40), kBackdrop, 0.1f), plain_drawn * 1.15f);
  // Without a picture of its own: the first hat's picture and the hat's name in green.
  EXPECT_GT(pixels_off(picture, square_of(*missing), kBackdrop, 0.1f), plain_drawn / 2);
  const Rect2 name = missing->parts().name_label->get_global_rect();
  EXPECT_GT(pixels_near(picture, name, Color::from_rgba8(0x3e, 0xb3, 0x58), 0.3f), 40);
  // Locked in the codex: a black silhouette under the lock.
  const Vec2 on = locked->to_global({0, 60});
  ASSERT_TRUE(locked->has_point({0, 60}));
  EXPECT_LT(colour_distance(picture.get_pixel(static_cast<int>(on.x), static_cast<int>(on.y)),
                            engine::BLACK),
            0.1f);
  const Vec2 lock = locked->get_global_position();
  EXPECT_GT(pixels_off(picture, {lock - Vec2(20, 20), {40, 40}}, engine::BLACK, 0.3f), 100);
  // The offer's price under it.
  EXPECT_GT(pixels_off(picture, offered->parts().price_label->get_global_rect(), kBackdrop, 0.2f),
            100);
}

}  // namespace
