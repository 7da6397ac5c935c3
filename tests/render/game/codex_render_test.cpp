// The codex's Cards tab drawn through SDL's software renderer in an offscreen window, saved to
// build/test-output/codex.png: the tab buttons, the grid of the registry's cards and the
// completion rows with their bars.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "engine/canvas/control.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/scene_tree.h"
#include "rules/content/game_data.h"
#include "screens/codex/codex.h"
#include "screens/codex/codex_unlock_stat.h"
#include "views/widgets/button_ext.h"
#include "pixel_count.h"
#include "rules/profile/player_profile.h"
#include "media/stage/stage.h"
#include "window_app.h"

namespace {

using engine::Color;

class CodexRender : public WindowApp {};

TEST_F(CodexRender, CardsTabShowsTabsGridAndCompletionBars) {
  ASSERT_NE(window_, nullptr);
  // Every other card found: the rows' discovered bars have a length to show.
  bool found = true;
  for (const std::string& key : app_.game_data().card_defs.keys()) {
    if (found) app_.player_profile().discovery[key] = 0;
    found = !found;
  }
  CodexServices services =
      codex_services([] { return std::make_unique<engine::Control>("MainMenu"); },
                     [] { return std::make_unique<engine::Control>("Stats"); });
  auto* codex =
      app_.stage().screens().add_child(std::make_unique<Codex>(app_.stage(), std::move(services)));
  for (int i = 0; i < 4; ++i) app_.scene_tree().step(0.1);

  const engine::Image shown =
      engine::capture_view(app_.stage().viewport(), window_->renderer(), {1920, 1080});
  shown.save_png(std::string(TEST_OUTPUT_DIR) + "/codex.png");

  const engine::Rect2 left = codex->parts().left->get_global_rect();
  const engine::Rect2 first_tab = codex->parts().cards_button->get_global_rect();
  const engine::Rect2 tabs(
      first_tab.position, codex->parts().back_button->get_global_rect().end() - first_tab.position);
  const engine::Rect2 grid = codex->parts().cards_area->get_global_rect();
  ASSERT_GT(grid.size.x, 600.0f);
  EXPECT_GT(pixels_near(shown, tabs, Color::from_rgba8(0xff, 0x69, 0xb4), 0.05f), 5000);
  EXPECT_GT(pixels_near(shown, left, Color::from_rgba8(0x1e, 0x14, 0x2a), 0.05f), 5000);
  EXPECT_GT(pixels_near(shown, left, Color::from_rgba8(0x6c, 0xd4, 0x5c), 0.05f), 500);
  // The cards' faces fill the grid's first row.
  const engine::Rect2 first_row{grid.position, {grid.size.x, 300.0f}};
  EXPECT_GT(pixels_off(shown, first_row, Color(0, 0, 0), 0.1f), 20000);
}

}  // namespace
