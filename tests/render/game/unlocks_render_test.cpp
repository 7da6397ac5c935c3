// The notification screen showing a card over a green screen, with a hat's unlock toast in
// the corner, drawn offscreen into build/test-output/unlocks.png: the screen below is dimmed
// (not hidden), the card stands face up in the middle, the heading is drawn, and the toast
// shows its panel and the hat's picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "app/screen_services.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "pixel_count.h"
#include "rules/content/card_data.h"
#include "rules/content/content_enums.h"
#include "rules/content/game_data.h"
#include "rules/profile/player_profile.h"
#include "screens/unlocks/notification_popup.h"
#include "screens/unlocks/unlock_toast.h"
#include "views/cards/card.h"
#include "window_app.h"

namespace {

using engine::Color;
using engine::Rect2;

const Color kGreen(0.0f, 0.5f, 0.0f);

class UnlocksRender : public WindowApp {
 protected:
  // Every frame draws the whole dimmed window in software: a few long frames reach the same
  // moment as many short ones.
  void advance(double seconds) {
    for (double left = seconds; left > 1e-9; left -= 0.1) app_.scene_tree().step(0.1);
  }
};

TEST_F(UnlocksRender, TheScreenDimsTheMenuAndShowsTheCardWhileAToastAnnouncesAHat) {
  ASSERT_NE(window_, nullptr);
  auto make = [] {
    auto card = std::make_shared<CardData>();
    card->types = {"t_fruit"};
    card->unlock = Unlock::CONDITION;
    return card;
  };
  app_.game_data().card_defs.add("c001", make(), make);
  auto* menu = app_.stage().screens().add_child(std::make_unique<engine::ColorRect>("Menu"));
  menu->set_color(kGreen);
  menu->set_size({1920.0f, 1080.0f});
  app_.player_profile().notifications = {"c001"};
  auto* popup = app_.stage().screens().add_child(
      std::make_unique<NotificationPopup>(notification_popup_services(app_)));
  auto* toast = app_.stage().overlays().add_child(std::make_unique<UnlockToast>(
      app_.stage(), UnlockToastServices{app_.audio_server(), app_.player_profile()}));
  toast->set_position({1240.0f, 40.0f});
  toast->hat_unlock_set("h002");
  advance(2.0);  // the fade, the card's rise, the toast fully in
  ASSERT_EQ(popup->current(), 1);

  const engine::Image shown =
      engine::capture_view(app_.stage().viewport(), window_->renderer(), {1920, 1080});
  shown.save_png(std::string(TEST_OUTPUT_DIR) + "/unlocks.png");

  // The menu shows through, dimmed to a fifth of its green.
  const Color dimmed = shown.get_pixel(100, 700);
  EXPECT_NEAR(dimmed.g, 0.1f, 0.04f);
  EXPECT_LT(dimmed.r, 0.05f);
  // The card's face (200 by 300 at 1.2) in the middle of the item's place, drawn over it.
  const Rect2 card{{860.0f, 370.0f}, {200.0f, 300.0f}};
  EXPECT_GT(pixels_off(shown, card, dimmed, 0.1f), 200 * 300 * 3 / 4);
  // The heading.
  EXPECT_GT(pixels_off(shown, {{560.0f, 60.0f}, {800.0f, 110.0f}}, dimmed, 0.2f), 1000);
  // The toast's panel, and the hat's picture on its left.
  EXPECT_GT(pixels_near(shown, {{1240.0f + 500.0f, 40.0f + 170.0f}, {100.0f, 20.0f}},
                        Color(0.12f, 0.1f, 0.2f), 0.08f),
            1500);
  EXPECT_GT(pixels_off(shown, {{1250.0f, 60.0f}, {160.0f, 160.0f}}, Color(0.12f, 0.1f, 0.2f), 0.1f),
            2000);
}

}  // namespace
