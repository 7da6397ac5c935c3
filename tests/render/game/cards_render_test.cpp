// A row of card views (face down, face up, painted, burning, identified) drawn through SDL's
// software renderer, saved to build/test/test-output/cards.png and checked for what each must
// show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine/offscreen_window.h"
#include "app/view_services.h"
#include "colour_distance.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/gfx/material.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "pixel_count.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/content/paint_data.h"
#include "rules/content/utils.h"
#include "rules/core/assets_folder.h"
#include "support/app_fixture.h"
#include "support/test_context.h"
#include "views/cards/card.h"
#include "views/paints/paint_looks.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect2;
using engine::Vec2;

const Color kPaint(0.9f, 0.1f, 0.8f);

auto near(const Color& colour, float within) {
  return [colour, within](Color pixel) { return colour_distance(pixel, colour) < within; };
}

class CardsRender : public AppTest {
 protected:
  Card& card_add(std::shared_ptr<CardData> card_data, int column) {
    auto view = std::make_unique<Card>(*stage_, app_.context().audio_server(),
                                       card_services(app_.context()));
    view->card_data_set(std::move(card_data));
    view->set_position({120.0f + 360.0f * static_cast<float>(column), 380.0f});
    return *stage_->viewport().add_child(std::move(view));
  }
  static std::shared_ptr<CardData> card_make(const std::string& key, bool revealed) {
    auto card = std::make_shared<CardData>();
    card->key = key;
    card->types = {"t_fruit"};  // both cards shown are fruit: their faces take its tint
    card->revealed = revealed;
    card->money_payout = 4;
    return card;
  }

  std::unique_ptr<engine::Window> window_ = render_test::offscreen_window(1920, 1080);
  std::unique_ptr<Stage> stage_;
};

TEST_F(CardsRender, EachCardShowsItsFaceItsFrameItsPaintItsFireAndItsMark) {
  ASSERT_NE(window_, nullptr);
  stage_ =
      std::make_unique<Stage>(app_.context().scene_tree(),
                              StageOptions{.window = window_.get(), .assets_dir = assets_folder()});

  auto look = std::make_shared<PaintVisual>();
  for (const char* colour : {"colour_1", "colour_2", "colour_3"}) {
    look->main_material->set_parameter(colour, kPaint);
  }
  paint_looks().add("ptest", look);

  Card& face_down = card_add(card_make("c001", false), 0);
  Card& face_up = card_add(card_make("c001", true), 1);
  auto painted_data = card_make("c002", true);
  painted_data->paint = std::make_shared<PaintData>();
  painted_data->paint->key = "ptest";
  Card& painted = card_add(painted_data, 2);
  auto burning_data = card_make("c001", false);
  burning_data->ignite(2);
  Card& burning = card_add(burning_data, 3);
  auto identified_data = card_make("c001", true);
  identified_data->identified = true;
  Card& identified = card_add(identified_data, 4);

  for (int frame = 0; frame < 45; ++frame) app_.context().scene_tree().step(1.0 / 60);
  const Image picture = engine::capture_view(stage_->viewport(), window_->renderer(), {1920, 1080});
  picture.save_png(std::string(TEST_OUTPUT_DIR) + "/cards.png");

  auto face = [](const Card& card) { return card.layout().visual->get_global_rect(); };
  auto middle = [&](const Card& card) {
    const Rect2 r = face(card);
    return Rect2(r.position + r.size * 0.3f, r.size * 0.4f);
  };
  // Every card covers its place on the canvas.
  for (const Card* card : {&face_down, &face_up, &painted, &burning, &identified}) {
    const Rect2 r = middle(*card);
    EXPECT_LT(pixels_where(picture, r, near(engine::BLACK, 0.1f)), r.size.x * r.size.y * 0.05f);
  }

  // The face-down card shows the back picture, the face-up one the front.
  const std::optional<Image> back = Image::load_file(assets_folder() + "/cards/back/back_004.png");
  ASSERT_TRUE(back);
  const Color back_middle = back->get_pixel(back->width() / 2, back->height() / 2);
  const Rect2 down_face = face(face_down);
  const Color drawn_middle = picture.get_pixel(static_cast<int>(down_face.center().x),
                                               static_cast<int>(down_face.center().y));
  EXPECT_LT(colour_distance(drawn_middle, back_middle), 0.15f);
  const Rect2 up_face = face(face_up);
  EXPECT_GT(colour_distance(picture.get_pixel(static_cast<int>(up_face.center().x),
                                              static_cast<int>(up_face.center().y)),
                            back_middle),
            0.15f);

  // The face-up card wears its rarity's frame on its left edge.
  const Color common = Utils::rarity_to_color(Rarity::COMMON);
  const Rect2 left_edge(up_face.position + Vec2(1.0f, 40.0f), {4.0f, up_face.size.y - 80.0f});
  EXPECT_GT(pixels_where(picture, left_edge, near(common, 0.2f)), left_edge.size.y * 2.0f);

  // The painted card's band behind its coins takes the paint's colours.
  const Rect2 painted_face = face(painted);
  const Rect2 band(painted_face.position + Vec2(12.0f, painted_face.size.y * 0.78f),
                   {painted_face.size.x - 24.0f, painted_face.size.y * 0.18f});
  EXPECT_GT(
      pixels_where(picture, band, [](Color c) { return c.r > 0.6f && c.b > 0.5f && c.g < 0.45f; }),
      band.size.x * band.size.y * 0.2f);

  // The burning card flickers orange over its back; the face-down one does not.
  auto fiery = [](Color c) { return c.r > 0.9f && c.g > 0.4f && c.b < 0.2f; };
  EXPECT_GT(pixels_where(picture, face(burning), fiery), 30);
  EXPECT_LT(pixels_where(picture, face(face_down), fiery),
            pixels_where(picture, face(burning), fiery) / 4);

  // The identified card glows outside its edge and its face turns golden.
  auto glow_strip = [&](const Card& card) {
    const Rect2 r = face(card);
    return Rect2(r.position + Vec2(-5.0f, 40.0f), {4.0f, r.size.y - 80.0f});
  };
  auto lit = [](Color c) { return c.r + c.g + c.b > 0.9f; };
  EXPECT_GT(pixels_where(picture, glow_strip(identified), lit), glow_strip(identified).size.y);
  EXPECT_EQ(pixels_where(picture, glow_strip(face_up), lit), 0);
  auto golden = [](Color c) { return c.r > 0.5f && c.b < c.r * 0.45f; };
  EXPECT_GT(pixels_where(picture, middle(identified), golden),
            pixels_where(picture, middle(face_up), golden) + 500);
  // Its picture stays in sight over the golden face: the apple's red is still there.
  auto red = [](Color c) { return c.r > 0.7f && c.g < 0.35f; };
  EXPECT_GT(pixels_where(picture, middle(identified), red),
            pixels_where(picture, middle(face_up), red) / 2);
}

}  // namespace
