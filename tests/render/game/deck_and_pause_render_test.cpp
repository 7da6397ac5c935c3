// The pause menu and the deck viewer over a bright screen, drawn through SDL's software
// renderer into build/test/test-output/pause_menu.png and deck_viewer.png, and checked for
// the dimmed screen, the glossary and the cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/offscreen_window.h"
#include "app/view_services.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene_tree.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/core/assets_folder.h"
#include "screens/deck/deck_viewer.h"
#include "screens/pause/pause_menu.h"
#include "screens/transition/transition.h"
#include "support/app_fixture.h"
#include "views/cards/card.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect2;

// Red and blue stay low, so bare screen never counts as bright at the 0.8 level used for the
// glossary's letters.
const Color kScreen(0.2f, 0.9f, 0.3f);

// The share of the pixels of `rect` that are brighter than `level` in every channel.
float bright_share(const Image& image, const Rect2& rect, float level) {
  // Every second pixel of every second row is sampled, about a quarter of them. Both counters use
  // the same samples, so the share stays comparable with a full count.
  int bright = 0;
  int all = 0;
  for (int y = static_cast<int>(rect.position.y); y < static_cast<int>(rect.end().y); y += 2) {
    for (int x = static_cast<int>(rect.position.x); x < static_cast<int>(rect.end().x); x += 2) {
      const Color c = image.get_pixel(x, y);
      if (c.r > level && c.g > level && c.b > level) ++bright;
      ++all;
    }
  }
  // A rectangle with no area gives 0 instead of dividing by zero.
  return all ? static_cast<float>(bright) / static_cast<float>(all) : 0.0f;
}

// Members are destroyed in reverse order, so the stage goes before the window it points to, and
// both go before the base fixture's app, whose scene tree the stage was built on.
class DeckAndPauseRender : public AppTest {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use the window
    // and stage without checking them again.
    ASSERT_NE(window_, nullptr);
    stage_ = std::make_unique<Stage>(
        tree(), StageOptions{.window = window_.get(), .assets_dir = assets_folder()});
    // Added before any menu or viewer, which join the same layer later and so have this green
    // behind them.
    auto* screen = stage_->screens().add_child(std::make_unique<engine::ColorRect>("Screen"));
    screen->set_color(kScreen);
    screen->set_size({1920.0f, 1080.0f});
  }
  engine::SceneTree& tree() { return app_.context().scene_tree(); }
  // The capture has the canvas's size, so global positions of controls serve directly as pixel
  // coordinates. The picture is saved before the caller checks it, so a failed check still leaves
  // an image to look at.
  Image picture(const std::string& file) {
    Image drawn = engine::capture_view(stage_->viewport(), window_->renderer(), {1920, 1080});
    drawn.save_png(std::string(TEST_OUTPUT_DIR) + "/" + file);
    return drawn;
  }
  // The green of the screen, where it shows through undimmed.
  static bool screen_green(const Color& c) { return c.g > 0.7f && c.r < 0.4f; }

  std::unique_ptr<engine::Window> window_ = render_test::offscreen_window(1920, 1080);
  std::unique_ptr<Stage> stage_;
};

TEST_F(DeckAndPauseRender, ThePauseMenuDimsTheScreenAndShowsTheGlossaryAndItsButtons) {
  InputExt input_ext(
      InputExtServices{stage_->input(), nullptr, [] { return std::string("en"); }, [](bool) {}});
  Transition transition(*stage_, app_.context().audio_server());
  auto* menu = stage_->screens().add_child(std::make_unique<PauseMenu>(
      *stage_, PauseMenuServices{input_ext, app_.context().audio_server(), transition}));
  menu->main_menu_path = [] { return std::make_unique<engine::Node>("MainMenu"); };
  tree().step(1.0 / 60);
  menu->pause_menu_toggle();
  // Four steps of 0.1 give the menu 0.4 seconds to open before it is captured.
  for (int frame = 0; frame < 4; ++frame) tree().step(0.1);
  const Image drawn = picture("pause_menu.png");

  // Undimmed, this pixel would be (0.2, 0.9, 0.3) and count as screen green. Half black over it,
  // for example, would bring green to 0.45, under the 0.7 limit.
  EXPECT_FALSE(screen_green(drawn.get_pixel(100, 1000)));  // dimmed
  // Only the label's position is used; the size is fixed. 900x500 gives 450 x 250 = 112500
  // samples, so the 1% below asks for more than 1125 bright ones.
  const Rect2 glossary(menu->parts().glossary->get_global_position(), {900.0f, 500.0f});
  EXPECT_GT(bright_share(drawn, glossary, 0.8f), 0.01f);  // its white letters
  const Rect2 exit = menu->parts().exit_button->get_global_rect();
  // Sampled near the button's lower left corner, 20 in and 8 up, instead of at its centre, where a
  // caption could be hit.
  const Color middle = drawn.get_pixel(static_cast<int>(exit.position.x + 20.0f),
                                       static_cast<int>(exit.end().y - 8.0f));
  // The green screen has red 0.2 and blue 0.3, so it fails both limits even undimmed.
  EXPECT_GT(middle.r, 0.6f);  // the pink button
  EXPECT_GT(middle.b, 0.4f);
}

TEST_F(DeckAndPauseRender, TheDeckViewerShowsEveryCardFaceUpOverTheDimmedScreen) {
  auto* viewer = stage_->screens().add_child(std::make_unique<DeckViewer>(
      *stage_, app_.context().audio_server(), card_services(app_.context())));
  CardList deck;
  // Even places get c001 and odd ones c002, so the deck holds four of each and repeated keys must
  // each get a view.
  for (int i = 0; i < 8; ++i) deck.push_back(CardData::from_key(i % 2 ? "c002" : "c001"));
  viewer->cards_set(deck);
  // 15 steps of 0.1 let 1.5 seconds pass before the capture.
  for (int frame = 0; frame < 15; ++frame) tree().step(0.1);
  const Image drawn = picture("deck_viewer.png");

  EXPECT_FALSE(screen_green(drawn.get_pixel(20, 1060)));
  for (const auto& card : viewer->cards) {
    const Rect2 face = card->layout().visual->get_global_rect();
    // Each card lies on the canvas and covers its place with more than the dimming.
    ASSERT_GE(face.position.y, 0.0f);
    const Color centre =
        drawn.get_pixel(static_cast<int>(face.center().x), static_cast<int>(face.center().y));
    // The limit is on the sum of three channels, an average of 0.2 each. Undimmed screen would
    // reach 1.4, so this reading relies on the dimming check above; the key names the card that
    // failed.
    EXPECT_GT(centre.r + centre.g + centre.b, 0.6f) << card->card_data()->key;
  }
}

}  // namespace
