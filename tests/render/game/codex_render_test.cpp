// The codex's Cards tab drawn through SDL's software renderer in an offscreen window, saved to
// build/test-output/codex.png: the tab buttons, the grid of the registry's cards and the
// completion rows with their bars, and a locked card's picture as a silhouette on its face.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/screen_services.h"
#include "engine/canvas/control.h"
#include "engine/canvas/option_button.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "pixel_count.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/core/assets_folder.h"
#include "rules/profile/player_profile.h"
#include "screens/codex/codex.h"
#include "screens/codex/codex_order.h"
#include "screens/codex/codex_unlock_stat.h"
#include "support/test_context.h"
#include "views/cards/card.h"
#include "views/cards/card_layout.h"
#include "views/widgets/button_ext.h"
#include "window_app.h"

namespace {

using engine::Color;

class CodexRender : public WindowApp {
 protected:
  Codex& codex_show() {
    CodexServices services = codex_services(
        test_context(), [] { return std::make_unique<engine::Control>("MainMenu"); },
        [] { return std::make_unique<engine::Control>("Stats"); });
    auto* codex = app_.stage().screens().add_child(
        std::make_unique<Codex>(app_.stage(), std::move(services)));
    for (int i = 0; i < 4; ++i) app_.scene_tree().step(0.1);
    return *codex;
  }
  engine::Image capture() {
    return engine::capture_view(app_.stage().viewport(), window_->renderer(), {1920, 1080});
  }
};

const Card* view_of(const Codex& codex, const std::string& key) {
  for (const Card* card : codex.card_views()) {
    if (card->card_data() && card->card_data()->key == key) return card;
  }
  return nullptr;
}

TEST_F(CodexRender, CardsTabShowsTabsGridAndCompletionBars) {
  ASSERT_NE(window_, nullptr);
  // Every other card found: the rows' discovered bars have a length to show.
  bool found = true;
  for (const std::string& key : app_.game_data().card_defs.keys()) {
    if (found) app_.player_profile().discovery[key] = 0;
    found = !found;
  }
  Codex* codex = &codex_show();

  const engine::Image shown = capture();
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

// A locked card keeps the face of its type and shows its picture as a black shape on it: its
// place is neither all black nor the picture in colour.
TEST_F(CodexRender, ALockedCardShowsItsPictureAsASilhouetteOnItsTintedFace) {
  ASSERT_NE(window_, nullptr);
  // Two cards of one face from the grid's first row: one found and free, one locked.
  auto& cards = app_.game_data().card_defs;
  const std::vector<std::string> order = codex_card_order(cards);
  const std::size_t first_row = std::min<std::size_t>(order.size(), 5);
  std::string found_key;
  std::string locked_key;
  for (std::size_t i = 0; i < first_row && locked_key.empty(); ++i) {
    for (std::size_t j = i + 1; j < first_row && locked_key.empty(); ++j) {
      if (cards.get(order[i])->types.front() != cards.get(order[j])->types.front()) continue;
      found_key = order[i];
      locked_key = order[j];
    }
  }
  ASSERT_FALSE(locked_key.empty()) << "the first row holds no two cards of one face";
  const std::string face_type = cards.get(found_key)->types.front();
  cards.get(found_key)->unlock = Unlock::UNLOCKED;
  app_.player_profile().discovery[found_key] = 0;
  cards.get(locked_key)->unlock = Unlock::CONDITION;
  const Codex& codex = codex_show();
  const Card* found = view_of(codex, found_key);
  const Card* locked = view_of(codex, locked_key);
  ASSERT_TRUE(found && locked);
  ASSERT_FALSE(found->locked);
  ASSERT_TRUE(locked->locked);

  const engine::Image shown = capture();
  shown.save_png(std::string(TEST_OUTPUT_DIR) + "/codex_locked.png");

  // The picture's middle and the face around it, as parts of the card's drawn rectangle.
  auto part = [](const Card& card, float left, float top, float width, float height) {
    const engine::Rect2 r = card.layout().visual->get_global_rect();
    return engine::Rect2(r.position + engine::Vec2(left, top) * r.size,
                         engine::Vec2(width, height) * r.size);
  };
  auto picture = [&](const Card& card) { return part(card, 0.3f, 0.28f, 0.4f, 0.3f); };
  auto face_top = [&](const Card& card) { return part(card, 0.1f, 0.04f, 0.8f, 0.08f); };
  auto area = [](const engine::Rect2& r) { return static_cast<int>(r.size.x * r.size.y); };

  const std::optional<engine::Image> face =
      engine::Image::load_file(assets_folder() + "/cards/face/" + face_type + ".png");
  ASSERT_TRUE(face);
  const Color tint = face->get_pixel(face->width() / 2, face->height() / 20);

  // The locked card: a black shape where its picture is, the type's face above it.
  EXPECT_GT(pixels_near(shown, picture(*locked), Color(0, 0, 0), 0.1f), area(picture(*locked)) / 3);
  EXPECT_GT(pixels_near(shown, face_top(*locked), tint, 0.15f), area(face_top(*locked)) / 2);
  // The found card: the same face, its picture in colour.
  EXPECT_GT(pixels_near(shown, face_top(*found), tint, 0.15f), area(face_top(*found)) / 2);
  EXPECT_LT(pixels_near(shown, picture(*found), Color(0, 0, 0), 0.1f), area(picture(*found)) / 20);
}

}  // namespace
