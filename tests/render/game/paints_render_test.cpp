// A few paint views and a card-bundle offer drawn through SDL's software renderer into
// build/test/test-output/paints.png: a plain swatch, a hovered one, an undiscovered one in the
// codex, one offered with its price, one too dear (its price in red), and a bundle of cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/offscreen_window.h"
#include "app/app.h"
#include "app/view_services.h"
#include "backdrop_fill.h"
#include "colour_distance.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/gfx/material.h"
#include "engine/scene/scene_tree.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "pixel_count.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/content/paint_data.h"
#include "rules/content/utils.h"
#include "rules/core/assets_folder.h"
#include "rules/run/player_run.h"
#include "support/app_fixture.h"
#include "support/test_context.h"
#include "unit/game/input/fake_controllers.h"
#include "views/paints/paint.h"
#include "views/paints/paint_looks.h"
#include "views/shop/card_shop_item.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect2;
using engine::Vec2;

// Draws six views on one stage, lets half a second of frames pass, captures a single picture and
// judges it by counting pixels near or off a colour inside chosen rectangles. The fixture's
// constructor registers the paint, its look, the card and the cat snacks first, because the views
// fetch their data by key. The viewport owns the views, and the test keeps raw pointers to ask
// them where to sample. The plain swatch is the control: what a hover or a price adds elsewhere
// must be absent there.
const Color kFirebrick = Color::from_rgba8(0xb2, 0x22, 0x22);
const Color kMysteryGrey(0.27f, 0.29f, 0.31f);

// The rarity decides the frame colour, which the test compares with rarity_to_color for the same
// value.
class RarePaint : public PaintData {
 public:
  RarePaint() { rarity = Rarity::RARE; }
};

class BundleCard : public CardData {
 public:
  BundleCard() { types = {"t_fruit"}; }
};

// Drops the fraction of each coordinate and checks no bounds, so callers must pass a point inside
// the picture.
Color pixel_at(const Image& image, Vec2 at) {
  return image.get_pixel(static_cast<int>(at.x), static_cast<int>(at.y));
}

class PaintsRender : public AppTest {
 protected:
  PaintsRender() {
    test_context().game_data().paint_defs.add("ptest", std::make_shared<RarePaint>(),
                                              [] { return std::make_shared<RarePaint>(); });
    // The colours are chosen for the warm test below, which wants red more than 0.2 above blue.
    // The three swirl colours lead by 0.75, 0.75 and 0.4, while the background has 0.2 red against
    // 0.6 blue and fails it.
    auto look = std::make_shared<PaintVisual>();
    look->bg_color = Color(0.2f, 0.6f, 0.6f);
    look->main_material->set_parameter("colour_1", Color(0.95f, 0.35f, 0.2f));
    look->main_material->set_parameter("colour_2", Color(0.95f, 0.75f, 0.2f));
    look->main_material->set_parameter("colour_3", Color(0.9f, 0.3f, 0.5f));
    paint_looks().add("ptest", look);
    auto factory = [] { return std::make_shared<BundleCard>(); };
    test_context().game_data().card_defs.add("c001", factory(), factory);
    // Lies between the two prices used below: 20 covers the 15 of the offered paint but not the 40
    // of the dear one.
    test_context().player_run().cat_snacks = 20;
  }

  // Sets the view up completely before handing it to the viewport. Ownership moves with the call,
  // so the returned pointer is good only while the viewport keeps the child.
  Paint* paint_at(Stage& stage, Vec2 position, bool mystery = false) {
    auto view = std::make_unique<Paint>(stage, paint_services(app_.context()));
    view->mystery = mystery;
    view->paint_data_set(PaintData::from_key("ptest"));
    view->set_position(position);
    return stage.viewport().add_child(std::move(view));
  }

  // InputExt is given the address of this object; as a fixture member it outlives the test's
  // locals.
  FakeControllers controllers_;
};

TEST_F(PaintsRender, PaintsShowTheirSwirlFrameCoverAndPricesAndABundleItsCards) {
  // Declared before the stage, which holds a raw pointer to it, so that it is destroyed after the
  // stage.
  auto window = render_test::offscreen_window(1920, 1080);
  ASSERT_NE(window, nullptr);
  Stage stage(app_.context().scene_tree(),
              StageOptions{.window = window.get(), .assets_dir = assets_folder()});
  InputExt input_ext(
      InputExtServices{stage.input(), &controllers_, [] { return std::string("en"); }, [](bool) {}},
      InputExt::kDisabled);
  backdrop_fill(stage.viewport());

  Paint* plain = paint_at(stage, {200, 200});
  Paint* hovered = paint_at(stage, {500, 200});
  Paint* mystery = paint_at(stage, {800, 200}, true);
  Paint* offered = paint_at(stage, {1100, 200});
  Paint* dear = paint_at(stage, {1400, 200});
  offered->price_set(15);
  // Called after price_set so that the check is made against the new price.
  offered->purchase_check();
  dear->price_set(40);
  dear->purchase_check();
  auto bundle = std::make_unique<CardShopItem>(stage, app_.context().audio_server(), input_ext,
                                               card_shop_item_services(app_.context()));
  bundle->set_position({300, 550});
  // Two copies of one key, found through the card definition that the fixture added.
  bundle->cards_set({CardData::from_key("c001"), CardData::from_key("c001")});
  bundle->price_set(12);
  CardShopItem* offer = stage.viewport().add_child(std::move(bundle));
  hovered->hover_on();
  // 30 steps of 1/60 s make half a second, time for the hover begun just above to show its growth
  // before the capture.
  for (int frame = 0; frame < 30; ++frame) app_.context().scene_tree().step(1.0 / 60);

  const Image picture = engine::capture_view(stage.viewport(), window->renderer(), {1920, 1080});
  picture.save_png(std::string(TEST_OUTPUT_DIR) + "/paints.png");

  const Vec2 size = PaintLayout::kSize;
  // The swirl fills the swatch in the look's warm colours, not its plain background colour.
  const Rect2 inner{plain->get_global_position() + Vec2(20, 20), size - Vec2(40, 40)};
  // The 20 pixel margin keeps the frame out of the count: the swatch at (200, 200) is examined
  // from (220, 220).
  EXPECT_EQ(pixels_near(picture, inner, kBackdrop, 0.1f), 0);
  int warm = 0;
  for (int y = 0; y < static_cast<int>(inner.size.y); y += 4) {
    for (int x = 0; x < static_cast<int>(inner.size.x); x += 4) {
      const Color c = pixel_at(picture, inner.position + Vec2(x, y));
      if (c.r > c.b + 0.2f) ++warm;
    }
  }
  // Sampling each fourth pixel both ways gives 25 by 25 points on an inner square of 100 pixels,
  // so more than 312 of 625 must be warm. A change of PaintLayout::kSize changes the number of
  // samples but not this limit.
  EXPECT_GT(warm, 25 * 25 / 2);
  // Framed in the rare colour, midway down the left edge.
  const Color rare = Utils::rarity_to_color(Rarity::RARE);
  EXPECT_LT(colour_distance(pixel_at(picture, plain->get_global_position() + Vec2(2, 70)), rare),
            0.15f);
  // Hovered: grown past its rectangle.
  const Rect2 beside{hovered->get_global_position() + Vec2(size.x + 2, 30), {12, 80}};
  // The strip starts 2 pixels to the right of the unhovered width and is 12 by 80, so more than
  // 480 of its 960 pixels must be covered.
  EXPECT_GT(pixels_off(picture, beside, kBackdrop, 0.1f), 12 * 80 / 2);
  // The same strip beside the plain swatch must be bare, which shows that the cover above comes
  // from the hover.
  EXPECT_EQ(pixels_off(picture, {plain->get_global_position() + Vec2(size.x + 2, 30), {12, 80}},
                       kBackdrop, 0.1f),
            0);
  // Undiscovered: the grey cover, still in the rare frame.
  EXPECT_LT(colour_distance(pixel_at(picture, mystery->get_global_position() + Vec2(30, 30)),
                            kMysteryGrey),
            0.1f);
  EXPECT_LT(colour_distance(pixel_at(picture, mystery->get_global_position() + Vec2(2, 70)), rare),
            0.15f);
  // Prices: none under the codex swatch, light digits under the offer, red under the dear one.
  const Rect2 under{size.x * 0.0f, size.y + 8, size.x, 50};
  // The rectangle is relative to the swatch and starts 8 pixels below it. No price was set on this
  // view, so not one pixel may differ from the backdrop.
  EXPECT_EQ(pixels_off(picture, {plain->get_global_position() + under.position, under.size},
                       kBackdrop, 0.1f),
            0);
  const Rect2 offered_price = offered->layout().price->get_global_rect();
  EXPECT_GT(pixels_off(picture, offered_price, kBackdrop, 0.2f), 100);
  // A few reddish pixels are tolerated here, fewer than 10, whereas the dear price must have more
  // than 40.
  EXPECT_LT(pixels_near(picture, offered_price, kFirebrick, 0.2f), 10);
  EXPECT_GT(pixels_near(picture, dear->layout().price->get_global_rect(), kFirebrick, 0.25f), 40);
  // The bundle: its cards drawn in a stack and its price on the button.
  const Rect2 cards{offer->get_global_position() + Vec2(30, 20), {170, 255}};
  // More than 21675 of the 43350 pixels must be covered, so an empty button with just a price
  // would fail.
  EXPECT_GT(pixels_off(picture, cards, kBackdrop, 0.1f), 170 * 255 / 2);
  EXPECT_GT(pixels_off(picture, offer->price_label().get_global_rect(), kBackdrop, 0.2f), 60);
}

}  // namespace
