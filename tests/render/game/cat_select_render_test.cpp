// The cat selection's first page drawn through SDL's software renderer into
// build/test-output/cat_select.png once its intro has played: the cat with its starting hat on
// the left, the starting deck, the difficulty dots with the chosen one blue, and New game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/offscreen_window.h"
#include "app/app.h"
#include "app/view_services.h"
#include "backdrop_fill.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene_tree.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "pixel_count.h"
#include "rules/content/card_data.h"
#include "rules/core/assets_folder.h"
#include "screens/cat_select/cat_select.h"
#include "screens/cat_select/cat_select_content.h"
#include "screens/transition/transition.h"
#include "support/app_fixture.h"
#include "views/cards/card.h"
#include "views/hat_stack/hat_stack.h"
#include "views/widgets/button_ext.h"

namespace {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

Rect2 around(Vec2 centre, float half) {
  return {centre - Vec2(half, half), {2 * half, 2 * half}};
}
Vec2 centre_of(const Rect2& rect) {
  return rect.position + rect.size * 0.5f;
}

TEST_F(AppTest, TheFirstCatsPageShowsTheCatItsDeckTheDifficultiesAndNewGame) {
  auto window = render_test::offscreen_window(1920, 1080);
  ASSERT_NE(window, nullptr);
  AppContext& app = app_.context();
  Stage stage(app.scene_tree(),
              StageOptions{.window = window.get(), .assets_dir = assets_folder()});
  backdrop_fill(stage.backdrop());
  auto* transition =
      stage.overlays().add_child(std::make_unique<Transition>(stage, app.audio_server()));
  InputExt input_ext(
      InputExtServices{stage.input(), nullptr, [] { return std::string("en"); }, [](bool) {}});

  CatSelectServices services;
  services.game_data = &app.game_data();
  services.profile = &app.player_profile();
  services.run = &app.player_run();
  services.transition = transition;
  services.input_ext = &input_ext;
  services.audio = &app.audio_server();
  services.hat_stack = [&] {
    return HatStackServices{.stage = stage,
                            .audio = app.audio_server(),
                            .hats = hat_services(app),
                            .unlock_event = {},
                            .input_ext = nullptr,
                            .hat_keys = {},
                            .hat_from_key = {}};
  };
  auto* screen = stage.screens().add_child(std::make_unique<CatSelect>(stage, std::move(services)));
  for (int i = 0; i < 40; ++i) app.scene_tree().step(0.05);
  const engine::Image image =
      engine::capture_view(stage.viewport(), window->renderer(), {1920, 1080});
  image.save_png(std::string(TEST_OUTPUT_DIR) + "/cat_select.png");

  CatSelectContent& page = *screen->content();
  // New game: its pink box where the button stands.
  const Rect2 button = page.parts().new_game_button->get_global_rect();
  EXPECT_GT(pixels_near(image, around(button.position + Vec2(30, button.size.y * 0.5f), 10),
                        Color::from_rgba8(0xff, 0x69, 0xb4), 0.15f),
            300);
  // The cat stands on the left half, with its hat above it.
  const Rect2 stack = page.parts().hat_stack->get_global_rect();
  EXPECT_GT(pixels_off(image,
                       {stack.position + Vec2(0, stack.size.y * 0.4f),
                        {stack.size.x, stack.size.y * 0.6f}},
                       kBackdrop, 0.1f),
            40000);
  // Every starting card is drawn.
  for (Card* card : page.starting_cards()) {
    const Rect2 rect = card->get_global_rect();
    EXPECT_GT(pixels_off(image, around(centre_of(rect), 20), kBackdrop, 0.1f), 1000)
        << card->card_data()->key;
  }
  // The chosen difficulty (0 on a new profile) is the blue dot; the locked ones are white.
  const std::vector<engine::TextureRect*> dots = page.dots();
  ASSERT_EQ(dots.size(), 7u);
  EXPECT_GT(pixels_near(image, around(centre_of(dots[0]->get_global_rect()), 6),
                        Color::from_rgba8(0x3f, 0x9c, 0xff), 0.2f),
            40);
  EXPECT_EQ(pixels_near(image, around(centre_of(dots[3]->get_global_rect()), 6),
                        Color::from_rgba8(0x3f, 0x9c, 0xff), 0.2f),
            0);
  EXPECT_GT(pixels_off(image, around(centre_of(dots[3]->get_global_rect()), 6), kBackdrop, 0.2f),
            10);
  // Nothing of the next cat's page shows: it is only made when the player pages.
  EXPECT_EQ(screen->content_right(), nullptr);
}

}  // namespace
