// The statistics panel drawn through SDL's software renderer into
// build/test/test-output/stats.png: the "TOTAL" page of a profile with counters, two card
// favourites, a paint and two hats; the purchased-card row has no entry and stays empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/offscreen_window.h"
#include "app/app.h"
#include "app/screen_services.h"
#include "backdrop_fill.h"
#include "colour_distance.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "pixel_count.h"
#include "rules/content/game_data.h"
#include "rules/core/assets_folder.h"
#include "rules/profile/player_profile.h"
#include "scenario/stats/stats_definitions.h"
#include "screens/stats/stats_ui.h"
#include "support/app_fixture.h"
#include "views/cards/card.h"
#include "views/hats/hat.h"
#include "views/paints/paint.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/texture_button_ext.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect2;
using engine::Vec2;

const Color kArrowGreen = Color::from_rgba8(0x4d, 0xbb, 0x6d);

class StatsRender : public AppTest {
 protected:
  StatsRender() {
    stats_definitions_add(app_.context().game_data());
    PlayerProfile& profile = app_.context().player_profile();
    profile.stat_add("wins", "orange", 3);
    profile.stat_add("runs", "orange", 11);
    profile.stat_max("best_turn", "orange", 420);
    profile.stat_dict_add("card_matches", "c001", "orange", 7);
    profile.stat_dict_add("card_reveals", "c002", "orange", 12);
    profile.stat_dict_add("paint_purchases", "ptest", "orange", 2);
    profile.stat_dict_add("hats_stacked", "h003", "orange", 5);
    profile.stat_set("most_expensive_hat_key", "TOTAL", "h001");
    profile.stat_set("most_expensive_hat_money", "TOTAL", 900);
  }
};

TEST_F(StatsRender, TheTotalPageDrawsItsCountersAndFavouriteViews) {
  auto window = render_test::offscreen_window(1920, 1080);
  ASSERT_NE(window, nullptr);
  AppContext& context = app_.context();
  Stage stage(context.scene_tree(),
              StageOptions{.window = window.get(), .assets_dir = assets_folder()});
  backdrop_fill(stage.viewport());
  auto* panel = stage.viewport().add_child(
      std::make_unique<StatsUI>(stage, context.audio_server(), stats_view_services(context),
                                context.player_profile(), context.game_data()));
  panel->set_position({160, 60});
  for (int frame = 0; frame < 60; ++frame) context.scene_tree().step(1.0 / 60);

  const Image picture = engine::capture_view(stage.viewport(), window->renderer(), {1920, 1080});
  picture.save_png(std::string(TEST_OUTPUT_DIR) + "/stats.png");

  // The title and the counters are written.
  EXPECT_GT(pixels_off(picture, panel->parts().title->get_global_rect(), kBackdrop, 0.2f), 300);
  EXPECT_GT(pixels_off(picture, panel->value_label("Wins")->get_global_rect(), kBackdrop, 0.2f),
            50);
  // The page arrows in their green.
  EXPECT_GT(pixels_near(picture, panel->parts().prev_button->get_global_rect(), kArrowGreen, 0.15f),
            200);
  EXPECT_GT(pixels_near(picture, panel->parts().next_button->get_global_rect(), kArrowGreen, 0.15f),
            200);
  // Card faces fill most of their holders; the paint's swatch is not the backdrop.
  ASSERT_TRUE(panel->most_matched_card && panel->most_revealed_card);
  const Rect2 card = panel->most_matched_card->get_global_rect();
  EXPECT_GT(pixels_off(picture, card, kBackdrop, 0.1f), card.size.x * card.size.y * 0.8f);
  ASSERT_TRUE(panel->most_purchased_paint);
  const Rect2 swatch = panel->most_purchased_paint->get_global_rect();
  EXPECT_GT(pixels_off(picture, swatch, kBackdrop, 0.1f), swatch.size.x * swatch.size.y * 0.8f);
  // Both hats drawn about their place in their holders.
  ASSERT_TRUE(panel->fav_hat && panel->most_expensive_hat);
  for (Hat* hat : {panel->fav_hat.get(), panel->most_expensive_hat.get()}) {
    const Vec2 centre = hat->get_global_position();
    EXPECT_GT(pixels_off(picture, {centre - Vec2(60, 60), {120, 120}}, kBackdrop, 0.1f), 3000);
  }
  // The purchased-card row has no entry: nothing drawn where its card would be.
  auto* empty = dynamic_cast<engine::Control*>(panel->row("MostPurchasedCard")->find_child("Card"));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(pixels_off(picture, empty->get_global_rect(), kBackdrop, 0.05f), 0);
}

}  // namespace
