// The shop drawn through SDL's software renderer into build/*/test-output/: shop.png once its
// opening has played (three packs, two paints with prices, the turn increase, the removal
// slots, the reroll, the deck and the cat snacks) and shop_booster_open.png with a pack of
// four sets opened and its dismiss button; the offers sliding in mid-opening, a card dragged
// by the keyboard onto a paint with the focus shown, and a pack clicked and bursting.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../engine/offscreen_window.h"
#include "app/app.h"
#include "app/view_services.h"
#include "backdrop_fill.h"
#include "colour_distance.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/screenshot.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/image.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "engine/scene/scene_tree.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/core/assets_folder.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"
#include "screens/shop/booster_open.h"
#include "screens/shop/shop_room.h"
#include "support/app_fixture.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"

namespace {

using engine::Color;
using engine::Rect2;

// Builds a window, a stage, an input layer and a run with a fixed seed, then puts a shop room on
// the stage and opens it. The tests let time pass with frames(), act on the shop, the room's views
// or the input, and take pictures whose pixels they sample or compare. Effects are proved by
// capturing the same moment twice, with and without them. Waiting matters: the offers need their
// opening to finish, and a pack or a card needs time to arrive before it is used.
class ShopRender : public AppTest {
 protected:
  void SetUp() override {
    // The window is made by its member initialiser, before SetUp. A fatal failure here also keeps
    // the test body from running, so room_ is never used while null.
    ASSERT_NE(window_, nullptr);
    AppContext& app = app_.context();
    stage_ = std::make_unique<Stage>(
        app.scene_tree(), StageOptions{.window = window_.get(), .assets_dir = assets_folder()});
    backdrop_fill(stage_->backdrop());
    input_ext_ = std::make_unique<InputExt>(
        InputExtServices{stage_->input(), nullptr, [] { return std::string("en"); }, [](bool) {}},
        /*disabled=*/!keyboard_);
    // An arrow key: the player is on the keyboard.
    if (keyboard_) input_ext_->input_device_detect_change(engine::KeyEvent{engine::KEY_DOWN, true});
    // The run is started first and then given its level, cat snacks and seed. The seed is set
    // before shop_new, so draws from the run's generator repeat from one test run to the next.
    PlayerRun& run = app.player_run();
    run.game_new("orange");
    run.level = 4;
    run.cat_snacks = 85;
    run.rng.set_seed(11);
    for (const char* key : {"c003", "c004", "c005", "c006"}) {
      run.card_add(CardData::from_key(key));
      run.card_add(CardData::from_key(key));
    }
    // Marks both tutorials as seen, so that they don't come up over the shop in the pictures.
    app.player_settings().tutorials["shop"] = true;
    app.player_settings().tutorials["booster_dismiss"] = true;
    ShopRoomServices services{.stage = stage_.get(),
                              .audio = &app.audio_server(),
                              .input_ext = input_ext_.get(),
                              .run = &run,
                              .profile = &app.player_profile(),
                              .settings = &app.player_settings(),
                              .cards = card_services(app),
                              .paints = paint_services(app),
                              .boosters = {.run = &run, .tooltips = {}}};
    room_ = stage_->screens().add_child(std::make_unique<ShopRoom>(services));
    room_->shop_new();
  }
  // Advances the room and then the scene tree by the same 0.05 s, so 20 frames are one second and
  // frames(60) is three.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      room_->process(0.05);
      app_.context().scene_tree().step(0.05);
    }
  }
  // Saves the capture and also returns it, without advancing time: two calls in a row show the
  // same moment. A reused file name would overwrite the earlier picture.
  engine::Image picture(const std::string& file) {
    engine::Image drawn =
        engine::capture_view(stage_->viewport(), window_->renderer(), {1920, 1080});
    drawn.save_png(std::string(TEST_OUTPUT_DIR) + "/" + file);
    return drawn;
  }
  // Pixels of the rectangle that differ between two pictures of the same frame.
  static int pixels_changed(const engine::Image& a, const engine::Image& b, const Rect2& rect) {
    int changed = 0;
    // Both loops are clipped to the pictures, so a rectangle grown past the screen's edge counts
    // just its visible part.
    for (int y = std::max(0, static_cast<int>(rect.position.y));
         y < std::min(a.height(), static_cast<int>(rect.end().y)); ++y) {
      for (int x = std::max(0, static_cast<int>(rect.position.x));
           x < std::min(a.width(), static_cast<int>(rect.end().x)); ++x)
        changed += colour_distance(a.get_pixel(x, y), b.get_pixel(x, y)) > 0.15f;
    }
    return changed;
  }
  // Reads the single pixel at the centre, with no clipping: the rectangle's centre has to be on
  // the picture.
  static Color at(const engine::Image& image, const Rect2& rect) {
    return image.get_pixel(static_cast<int>(rect.center().x), static_cast<int>(rect.center().y));
  }

  bool keyboard_ = false;  // the input layer on, moving by the keyboard's focus
  // Declared ahead of the stage and the input layer, because members are destroyed in reverse: the
  // input layer goes first, then the stage, then the window it points to.
  std::unique_ptr<engine::Window> window_ = render_test::offscreen_window(1920, 1080);
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<InputExt> input_ext_;
  // Not owned: the stage's screens layer holds the room, so this is valid while stage_ lives.
  ShopRoom* room_ = nullptr;
};

TEST_F(ShopRender, TheShopAfterItsOpeningShowsEveryOffer) {
  frames(60);
  const engine::Image drawn = picture("shop.png");
  // The sizes are asserted first, since the loop over the packs would pass without a check if
  // there were none.
  ASSERT_EQ(room_->booster_views().size(), 3u);
  ASSERT_EQ(room_->paint_views().size(), 2u);
  EXPECT_EQ(room_->deck_views().size(), app_.context().player_run().deck.size());
  for (BoosterItem* pack : room_->booster_views()) {
    const Color box = at(drawn, pack->parts().box->get_global_rect());
    EXPECT_GT(box.r + box.g + box.b, 0.6f);  // its grey or green box, not the dark panel
  }
  for (Card* card : room_->deck_views()) {
    const Rect2 face = card->layout().visual->get_global_rect();
    // The whole face must end above the bottom edge of the screen, which also keeps its centre
    // inside the picture.
    EXPECT_LT(face.end().y, 1080.0f);
    const Color centre = at(drawn, face);
    EXPECT_GT(centre.r + centre.g + centre.b, 0.6f) << card->card_data()->key;
  }
  const Color exit = at(drawn, room_->parts().exit_shop->get_global_rect());
  EXPECT_GT(exit.r, 0.6f);  // the pink button
}

TEST_F(ShopRender, AnOpenedPackLaysItsFourSetsOutWithTheDismissButton) {
  frames(60);
  // Changed before the purchase, so the opened pack has four sets; at price 0 the 85 cat snacks
  // cannot stand in the way.
  room_->shop().boosters[0]->count = 4;
  room_->shop().boosters[0]->price = 0;
  room_->shop().booster_purchase_pressed(*room_->shop().boosters[0]);
  BoosterOpen* overlay = room_->booster_open_overlay();
  ASSERT_NE(overlay, nullptr);
  // Gives the pack 1.2 s to come in before the clicks. They follow 0.3 s apart, and another 1.5 s
  // lets the sets reach their places.
  frames(24);
  for (int click = 0; click < 3; ++click) {
    overlay->pack_clicked();
    frames(6);
  }
  frames(30);
  const engine::Image drawn = picture("shop_booster_open.png");
  EXPECT_EQ(overlay->card_nodes_by_set.size(), 4u);
  EXPECT_TRUE(overlay->buttons_enabled);
  const Rect2 button = overlay->dismiss_button()->get_global_rect();
  // Taken near the left end of the button, at mid height, to meet its pink and not its lettering.
  const Color dismiss = drawn.get_pixel(static_cast<int>(button.position.x + 12.0f),
                                        static_cast<int>(button.center().y));
  EXPECT_GT(dismiss.r, 0.6f);
}

TEST_F(ShopRender, AHeldSetFillsTheRemovalSlots) {
  frames(60);
  Shop& shop = room_->shop();
  // Pressing the last deck card and ending the drag at once leaves the set held; a second of
  // frames then brings the cards to the slots.
  shop.card_pressed(*shop.deck_cards.back());
  shop.card_drag_end(-1, true);
  frames(20);
  const engine::Image drawn = picture("shop_cards_remove.png");
  ASSERT_TRUE(shop.cards_remove_holding_full);
  const Rect2 slots = room_->parts().cards_remove_slots->get_global_rect();
  const Color middle =
      drawn.get_pixel(static_cast<int>(slots.position.x), static_cast<int>(slots.position.y));
  EXPECT_GT(middle.r + middle.g + middle.b, 0.6f);  // a held card, not the dark panel
}

TEST_F(ShopRender, TheShopTutorialRaisesTheCatSnacksFirst) {
  // SetUp has already called shop_new, but no frame has passed, so the mark is gone before the
  // opening plays and the tutorial can start.
  app_.context().player_settings().tutorials.erase("shop");
  frames(60);
  const engine::Image drawn = picture("shop_tutorial.png");
  EXPECT_EQ(room_->shop().tutorial, "shop");
  EXPECT_GT(room_->parts().money->get_z_index(), 0);
  // The counterpart of the check above: the cat snacks are lifted above the rest while the offers
  // stay at their usual depth.
  EXPECT_EQ(room_->parts().cards_container->get_z_index(), 0);
}

TEST_F(ShopRender, MidOpeningTheOfferPanelsGrowWhileTheySlideInFromTheRight) {
  // 23 frames are 1.15 s, which puts the delay at one second and the end of the slide at 1.8 s.
  frames(23);  // 0.15 s into the 0.8 s after the delay
  const engine::Image drawn = picture("shop_opening.png");
  for (const engine::Control* panel :
       {static_cast<const engine::Control*>(room_->parts().cards_container),
        static_cast<const engine::Control*>(room_->parts().cards_remove_container)}) {
    SCOPED_TRACE(panel->get_name());
    EXPECT_GT(panel->get_scale().x, 0.3f);
    EXPECT_LT(panel->get_position().x, 1920.0f);
  }
  const float sliding = room_->parts().cards_container->get_position().x;
  // Another 1.6 s brings the time to 2.75 s, well past the end of the slide, so the position read
  // next is the resting one.
  frames(32);
  const float rest = room_->parts().cards_container->get_position().x;
  EXPECT_GT(sliding, rest + 20.0f) << "still on its way in from the right";
  EXPECT_FLOAT_EQ(rest, 860.0f);
  (void)drawn;
}

class ShopFocusRender : public ShopRender {
 protected:
  void SetUp() override {
    // Must precede the base SetUp, which reads the flag to enable the input layer and to send the
    // arrow key; set afterwards it would have no effect.
    keyboard_ = true;
    ShopRender::SetUp();
  }
};

TEST_F(ShopFocusRender, AKeyboardDraggedCardWaitsBesideTheFocusedPaint) {
  frames(60);
  Card* first = room_->deck_views()[0];
  ASSERT_TRUE(first->has_focus());
  // Sent through the stage's input and not to the shop, so the path from key to focused card to
  // drag is tested too.
  stage_->input().parse_input_event(engine::KeyEvent{engine::KEY_ENTER, true});
  frames(8);
  ASSERT_TRUE(room_->shop().dragging());
  Paint* paint = room_->paint_views()[0];
  // Starting the drag must have moved the focus from the card to the first paint, beside which the
  // copy then waits.
  ASSERT_TRUE(paint->has_focus());
  const engine::Image drawn = picture("shop_focus_drag.png");
  // The copy stands beside the paint, opaque, over the dark panel.
  const auto* copy = static_cast<const Card*>(room_->parts().drag_layer->get_child(0));
  const Rect2 face = copy->layout().visual->get_global_rect();
  const Color centre = at(drawn, face);
  EXPECT_GT(centre.r + centre.g + centre.b, 0.6f);
  EXPECT_GT(face.position.x, paint->get_global_rect().position.x);
}

TEST_F(ShopRender, APackClickedThreeTimesBurstsInSparks) {
  frames(60);
  room_->shop().booster_purchase_pressed(*room_->shop().boosters[0]);
  BoosterOpen* overlay = room_->booster_open_overlay();
  ASSERT_NE(overlay, nullptr);
  frames(24);
  ASSERT_NE(overlay->booster_item(), nullptr);
  frames(24);  // the hint twinkles once the pack has waited a second
  picture("shop_booster_hint.png");
  for (int click = 0; click < 3; ++click) {
    overlay->pack_clicked();
    frames(6);
  }
  // Asserted again because the clicks may have changed the overlay; the reference below is taken
  // from the present item.
  ASSERT_NE(overlay->booster_item(), nullptr);
  const BoosterItem& pack = *overlay->booster_item();
  EXPECT_GT(pack.parts().open_sparks->system().alive_count(), 0);
  const engine::Image drawn = picture("shop_booster_burst.png");
  // The sparks and the glow, drawn over the sets that come out at the same moment, change
  // much of the picture around the pack's place.
  pack.parts().open_sparks->hide();
  pack.parts().open_glow->hide();
  // No frame passes between the two pictures, so hiding the sparks and the glow is the only cause
  // of a difference.
  const engine::Image without = picture("shop_booster_burst_without.png");
  EXPECT_GT(pixels_changed(drawn, without, pack.get_global_rect().grown(250.0f)), 2000);
}

TEST_F(ShopRender, TheRemovalThrowsScrapsAndTheRerollBurstsAtEveryPack) {
  frames(60);
  Shop& shop = room_->shop();
  shop.card_pressed(*shop.deck_cards.back());
  shop.card_drag_end(-1, true);
  frames(20);
  // Needs the slots filled by the steps above. The picture follows after 0.15 s, while the scraps
  // are still in the air.
  shop.cards_remove();
  frames(3);
  engine::ParticleEmitter& scraps = *room_->parts().cards_remove_particles;
  EXPECT_EQ(scraps.settings().amount, 50);
  const engine::Image removed = picture("shop_cards_removed.png");
  scraps.hide();
  const engine::Image unscrapped = picture("shop_cards_removed_without.png");
  // Shown again once the comparison picture is taken, so the emitter is left as it was for the
  // reroll.
  scraps.show();
  const Rect2 button = room_->parts().cards_remove_button->get_global_rect();
  EXPECT_GT(pixels_changed(removed, unscrapped, button.grown(200.0f)), 300);

  // Emits the button's own signal, so the handlers connected to it run without a pointer being
  // moved there.
  room_->parts().reroll->pressed.emit();
  frames(4);  // the bursts start 0.1 s after they are placed
  const engine::Image rerolled = picture("shop_reroll.png");
  engine::Control& layer = *room_->parts().drag_layer;
  // Without this an empty layer would pass the loop below unchecked.
  ASSERT_GT(layer.get_child_count(), 0);
  for (int i = 0; i < layer.get_child_count(); ++i) {
    // Each child of the drag layer must be an emitter here, so a card copy left over from the
    // removal would fail the test.
    auto* burst = dynamic_cast<engine::ParticleEmitter*>(layer.get_child(i));
    ASSERT_NE(burst, nullptr);
    EXPECT_GT(burst->system().alive_count(), 0) << burst->get_name();
  }
  (void)rerolled;
}

}  // namespace
