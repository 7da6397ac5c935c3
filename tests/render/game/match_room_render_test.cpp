// The match room drawn through SDL's software renderer into build/*/test-output/: mid-round
// with five matches in the row (one opened by the pointer), the multiplier bar at 1, 3 and 8,
// and the end-of-round panel after a won round, a run win and a loss. Each picture is checked
// for what a player must see there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "app/app.h"
#include "colour_distance.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/sub_viewport_container.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene_tree.h"
#include "media/input/input_ext.h"
#include "pixel_count.h"
#include "rules/content/hat_data.h"
#include "support/match_room_driver.h"
#include "views/cards/card.h"
#include "views/decor/background.h"
#include "views/match/match_row.h"
#include "views/match/match_view.h"
#include "views/match/multi_bar.h"
#include "views/match/round_complete.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "window_app.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect2;

class MatchRoomRender : public WindowApp {
 protected:
  void SetUp() override { ASSERT_NE(window_, nullptr); }
  Image picture(const std::string& file) {
    Image drawn = engine::capture_view(app_.stage().viewport(), window_->renderer(), {1920, 1080});
    drawn.save_png(std::string(TEST_OUTPUT_DIR) + "/" + file);
    return drawn;
  }
  void steps(double seconds) {
    for (double t = 0.0; t < seconds; t += 0.05) app_.scene_tree().step(0.05);
  }
  // A round dealt from sixteen cards, started.
  static void deal_full_board(MatchRoomDriver& driver) {
    driver.deck_set({"c001", "c001", "c002", "c002", "c003", "c003", "c004", "c004", "c005", "c005",
                     "c006", "c006", "c001", "c001", "c002", "c002"});
    driver.goal_set("h001", 40);
    driver.start();
  }
  // Where a control of the match row's tilted picture shows on the screen: the box around its
  // corners mapped out of the picture.
  static Rect2 on_screen(const engine::Control& control) {
    const engine::Vec2 size = control.get_size();
    engine::Vec2 low(1e9f, 1e9f);
    engine::Vec2 high(-1e9f, -1e9f);
    for (const engine::Vec2 corner :
         {engine::Vec2(), engine::Vec2(size.x, 0.0f), size, engine::Vec2(0.0f, size.y)}) {
      const engine::Vec2 point =
          engine::SubViewportContainer::point_out(control, control.to_global(corner));
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, high - low};
  }
  // The pixels of `rect` that differ from the colour at its own top-left corner.
  static int busy_pixels(const Image& image, const Rect2& rect) {
    const Color corner = image.get_pixel(static_cast<int>(rect.position.x) + 1,
                                         static_cast<int>(rect.position.y) + 1);
    return pixels_off(image, rect, corner, 0.1f);
  }
};

TEST_F(MatchRoomRender, MidRoundTheBoardTheRowOfFiveMatchesOneOpenAndThePanel) {
  MatchRoomDriver driver(app_);
  deal_full_board(driver);
  for (const char* key : {"c001", "c002", "c003", "c004", "c005"}) driver.match(key);
  driver.press("c006");  // one card face up
  MatchRoom& room = driver.room();
  ASSERT_EQ(room.match_views().size(), 5u);
  MatchView& opened = *room.match_views()[3];
  opened.hover_on();
  steps(0.6);
  const Image drawn = picture("match_room.png");

  // The row shows the scroll buttons and four views at a time; the opened view's first card
  // hangs below the row with the detail panel under it.
  const MatchRow& row = *room.parts().match_row;
  EXPECT_TRUE(row.parts().scroll_left->is_visible());
  const Rect2 inner = on_screen(*row.parts().inner);
  EXPECT_GT(busy_pixels(drawn, inner), 5000);
  ASSERT_NE(opened.card_1, nullptr);
  const Rect2 lifted = opened.card_1->get_global_rect();
  EXPECT_GT(lifted.position.y, inner.end().y - 60.0f);
  EXPECT_GT(busy_pixels(drawn, opened.parts().detail->get_global_rect()), 1000);
  // Face-down cards lie on the board; the labels and the bar are drawn.
  EXPECT_GT(busy_pixels(drawn, room.parts().board->get_global_rect()), 40000);
  EXPECT_GT(busy_pixels(drawn, room.parts().money->get_global_rect()), 300);
  EXPECT_GT(busy_pixels(drawn, room.parts().multi_bar->get_global_rect()), 2000);
}

TEST_F(MatchRoomRender, TheRowTiltsTowardThePointer) {
  MatchRoomDriver driver(app_);
  deal_full_board(driver);
  for (const char* key : {"c001", "c002", "c003", "c004"}) driver.match(key);
  MatchRow& row = *driver.room().parts().match_row;
  const Rect2 panel = row.parts().inner->get_rect();
  row.pointer_set({row.get_size().x + 400.0f, panel.position.y + panel.size.y * 0.5f});
  steps(2.0);
  const Image drawn = picture("match_row_tilt.png");

  // Turned toward the pointer on the right, the panel's right end comes nearer and stands
  // taller than its left end (its dark rim, top to bottom, beside the scroll buttons); nothing
  // of it is cut off.
  const Rect2 shown = on_screen(*row.parts().inner);
  const auto dark = [&](int x, int y) {
    const Color pixel = drawn.get_pixel(x, y);
    return pixel.r + pixel.g + pixel.b < 0.75f;
  };
  const auto height_at = [&](float column) {
    const int x = static_cast<int>(column);
    int top = 0;
    while (top < 300 && !dark(x, top)) ++top;
    int bottom = 300;
    while (bottom > top && !dark(x, bottom)) --bottom;
    return bottom - top;
  };
  const int left = height_at(shown.position.x + 20.0f);
  const int right = height_at(shown.end().x - 20.0f);
  EXPECT_GT(right, left + 8) << "left " << left << " right " << right;
  EXPECT_GT(left, 120);
  EXPECT_GT(shown.position.y, 0.0f);
  EXPECT_LT(shown.end().x, row.get_global_rect().end().x);
}

TEST_F(MatchRoomRender, TheMultiplierBarAtOneThreeAndEight) {
  auto* holder = app_.stage().screens().add_child(std::make_unique<engine::Control>("Bars"));
  const Money xps[] = {50, 400, 2300};
  MultiBar* bars[3];
  for (int i = 0; i < 3; ++i) {
    bars[i] = holder->add_child(std::make_unique<MultiBar>(app_.stage(), app_.audio_server()));
    bars[i]->set_position({200.0f + 560.0f * static_cast<float>(i), 400.0f});
  }
  steps(0.1);
  for (int i = 0; i < 3; ++i) bars[i]->bar_xp_update(xps[i]);
  steps(8.0);
  const Image drawn = picture("multi_bar.png");

  EXPECT_EQ(bars[0]->multi_current, 1);
  EXPECT_EQ(bars[1]->multi_current, 3);
  EXPECT_EQ(bars[2]->multi_current, 8);
  EXPECT_FALSE(bars[0]->parts().multi_text->is_visible());
  for (MultiBar* bar : {bars[1], bars[2]}) {
    EXPECT_GT(busy_pixels(drawn, bar->parts().multi_text->get_global_rect()), 400);
  }
  // Level 3's violet fill; level 8 keeps level 7's colour.
  const Rect2 fill_3 = bars[1]->parts().bar_inner->get_global_rect();
  EXPECT_GT(pixels_near(drawn, fill_3, Color(0.611f, 0.472f, 0.974f), 0.15f), 100);
  const Rect2 fill_8 = bars[2]->parts().bar_inner->get_global_rect();
  EXPECT_GT(pixels_near(drawn, fill_8, Color(0.928f, 0.0f, 0.428f), 0.15f), 20);
}

struct PanelCase {
  const char* file;
  bool victory;
  bool run_victory;
  Money money_after_matches;
  Money money_end;
};

void PrintTo(const PanelCase& shown, std::ostream* out) {
  *out << shown.file;
}

class RoundCompleteRender : public MatchRoomRender,
                            public ::testing::WithParamInterface<PanelCase> {};

TEST_P(RoundCompleteRender, ThePanelAfterTheCountShowsItsHeadingCoinsAndButtons) {
  const PanelCase& shown = GetParam();
  app_.player_run().game_new("orange");
  app_.player_run().level = 3;
  auto* panel = app_.stage().screens().add_child(std::make_unique<RoundComplete>(
      RoundCompleteServices{app_.stage(), app_.audio_server(), app_.input_ext(), &app_.background(),
                            &app_.player_run()}));
  panel->set_position({510.0f, 160.0f});
  panel->reset();
  panel->victory = shown.victory;
  panel->run_victory = shown.run_victory;
  panel->hat_cost = 1200;
  panel->hat_data = HatData::from_key("h001");
  panel->money_start = 12;
  panel->money_after_matches = shown.money_after_matches;
  panel->money_end = shown.money_end;
  panel->best_tile_key = "c003";
  panel->best_tile_value = 480;
  panel->snacks_start = 40;
  panel->snacks_end = 70;
  panel->total_turns = 8;
  panel->total_matches = 6;
  panel->text_setup();
  panel->animate();
  panel->scoring_complete();
  steps(7.0);
  const Image drawn = picture(shown.file);

  EXPECT_GT(busy_pixels(drawn, panel->parts().heading->get_global_rect()), 1500);
  EXPECT_GT(busy_pixels(drawn, panel->parts().money_text->get_global_rect()), 500);
  for (ButtonExt* button : {panel->parts().continue_button, panel->parts().main_menu_button}) {
    if (!button->is_visible()) continue;
    const Rect2 box = button->get_global_rect();
    EXPECT_GT(pixels_near(drawn, box, Color::from_rgba8(0xff, 0x69, 0xb4), 0.2f), 5000)
        << button->get_name();
  }
  if (!shown.victory) {
    // The coins end below 0, in red.
    EXPECT_GT(pixels_near(drawn, panel->parts().money_text->get_global_rect(),
                          *Color::from_hex("e24b4a"), 0.15f),
              100);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RoundCompleteRender,
    ::testing::Values(PanelCase{"round_complete_won.png", true, false, 1500, 300},
                      PanelCase{"round_complete_run_won.png", true, true, 2400, 1200},
                      PanelCase{"round_complete_lost.png", false, false, 700, -500}),
    [](const auto& info) {
      return std::string(info.param.victory ? (info.param.run_victory ? "RunWon" : "RoundWon")
                                            : "Lost");
    });

}  // namespace
