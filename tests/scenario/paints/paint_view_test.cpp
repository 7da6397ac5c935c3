// The paint view on a headless stage: its look and swirl, price and purchase state, hover,
// presses, saved form and leaving the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "app/view_services.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/material.h"
#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/content/game_data.h"
#include "rules/content/paint_data.h"
#include "rules/content/utils.h"
#include "rules/core/assets_folder.h"
#include "rules/run/player_run.h"
#include "rules/text/rich_text.h"
#include "support/app_fixture.h"
#include "support/test_context.h"
#include "views/paints/paint.h"
#include "views/paints/paint_looks.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/tooltips/tooltip_group.h"
#include "views/tooltips/tooltips.h"
#include "views/tooltips/tooltips_layer.h"

namespace {

constexpr double kFrame = 0.02;
const engine::Color kTeal = *engine::Color::from_hex("2a9d8fff");
const engine::Color kFirebrick = engine::Color::from_rgba8(0xb2, 0x22, 0x22);

// The rarity is there for the border colour to be checked, and the keyword gives the tooltips a
// second box beside the paint's own.
class TealPaint : public PaintData {
 public:
  TealPaint() {
    rarity = Rarity::UNCOMMON;
    keywords = {"k_identify"};
  }
};

// Adds one paint, "ptest", in the three places a view draws on: its definition, its look and its
// texts. make() builds views of it and step() moves their time.
class PaintViewTest : public AppTest {
 protected:
  PaintViewTest() {
    // The layer is set before a view is made, because make() hands services_ to every view it
    // builds.
    services_.tooltips.layer =
        stage_.viewport().add_child(std::make_unique<TooltipsLayer>(stage_.text_services()));
    // The factory makes a new paint per from_key() call, which lets a restored view be told from
    // the saved one by comparing pointers.
    test_context().game_data().paint_defs.add("ptest", std::make_shared<TealPaint>(),
                                              [] { return std::make_shared<TealPaint>(); });
    auto look = std::make_shared<PaintVisual>();
    look->bg_color = kTeal;
    paint_looks().add("ptest", look);
    auto texts = std::make_shared<engine::Translation>("en");
    texts->add_message("ptest", "Teal");
    texts->add_message("ptest_desc", "Shines.");
    texts->add_message("k_identify", "Identify");
    texts->add_message("k_identify_desc", "Shows where its twin lies.");
    texts->add_message("UNDISCOVERED", "Undiscovered");
    texts->add_message("UNDISCOVERED_PAINT_DESC", "Buy it first.");
    engine::translation_server().add_translation(texts);
  }

  // A view of a new "ptest" paint, bound and put on the stage unless `shown` is false.
  Paint& make(bool mystery = false, bool shown = true) {
    auto view = std::make_unique<Paint>(stage_, services_);
    view->mystery = mystery;
    // The paint and the mystery flag are in place before the view joins the stage, so it enters
    // with both known.
    view->paint_data_set(PaintData::from_key("ptest"));
    // The click test depends on this position: it presses at (470, 370), 70 to the right and 70
    // below.
    view->set_position({400.0f, 300.0f});
    // Taken before the move below, after which view is empty.
    Paint* paint = view.get();
    if (shown)
      stage_.viewport().add_child(std::move(view));
    else
      held_ = std::move(view);
    return *paint;
  }
  // With the default delta a count of steps is easy to turn into time: 6 steps are 0.12 s and 25
  // are 0.5 s.
  void step(int frames = 1, double delta = kFrame) {
    for (int i = 0; i < frames; ++i) app_.context().scene_tree().step(delta);
  }
  // Null while no boxes are up, which is the case before the hover's delay has passed and for a
  // view with nothing to explain.
  TooltipGroup* stack(Paint& paint) { return paint.tooltips->container(); }

  Stage stage_{app_.context().scene_tree(), StageOptions{.assets_dir = assets_folder()}};
  PaintServices services_ = paint_services(app_.context());
  // Keeps a view that was not put on the stage alive. It holds one at a time, so another such
  // make() destroys the one before. Declared last, it is destroyed first, while stage_ and
  // services_ still exist.
  std::unique_ptr<Paint> held_;
};

TEST_F(PaintViewTest, ThePaintsLookGoesOnWhenShownAndEachViewSwirlsOnItsOwn) {
  Paint& first = make();
  Paint& second = make();
  ASSERT_NE(first.swirl_mat, nullptr);
  EXPECT_EQ(first.layout().bg_color->get_material(), first.swirl_mat.get());
  EXPECT_NE(first.swirl_mat, second.swirl_mat) << "each view a copy of its own";
  // A view must not use the look's own material either, or setting its spin and zoom would change
  // the look for the views made later.
  EXPECT_NE(first.swirl_mat.get(), paint_looks().get("ptest")->main_material.get());
  EXPECT_EQ(first.layout().bg_color->style().bg_color, kTeal);
  EXPECT_NE(first.layout().paint_shine->get_material(), nullptr);
  // The fallback of -1 lies outside the accepted range, so a spin that was never set fails the
  // next check.
  const float spin = first.swirl_mat->get_float("spin_rotation", -1.0f);
  EXPECT_GE(spin, 0.0f);
  EXPECT_LE(spin, 50.0f);
  EXPECT_EQ(first.layout().rarity_border->style().border_color,
            Utils::rarity_to_color(Rarity::UNCOMMON));

  EXPECT_GE(first.anim_phase, 0.0);
  EXPECT_LE(first.anim_phase, 100.0);
  EXPECT_GE(first.base_zoom, 4.0);
  EXPECT_LE(first.base_zoom, 5.0);
  EXPECT_NE(first.anim_phase, second.anim_phase);
  EXPECT_NE(first.base_zoom, second.base_zoom);

  step();
  const float zoom = first.swirl_mat->get_float("paint_zoom");
  // The range is the 4 to 5 of base_zoom, widened by 0.2 at both ends.
  EXPECT_GE(zoom, 3.8f);
  EXPECT_LE(zoom, 5.2f);
  EXPECT_NE(zoom, second.swirl_mat->get_float("paint_zoom"));
  // The zoom is compared exactly after ten more frames, so even a small drift would fail.
  step(10);
  EXPECT_EQ(first.swirl_mat->get_float("paint_zoom"), zoom) << "a view gets its zoom once";

  // A look that sets its own zoom keeps it.
  paint_looks().get("ptest")->main_material->set_parameter("paint_zoom", 2.0f);
  // Made after the look was changed, since a view takes its copy of the material when it is built;
  // first and second keep the copies they already have.
  Paint& zoomed = make();
  step(2);
  EXPECT_EQ(zoomed.swirl_mat->get_float("paint_zoom"), 2.0f);
}

TEST_F(PaintViewTest, ACodexPaintHasNoPriceAndAnOfferShowsItsPriceOrZeroWhileFree) {
  Paint& codex = make();
  EXPECT_FALSE(codex.layout().price->is_visible());

  Paint& offer = make();
  offer.price_set(25);
  EXPECT_TRUE(offer.layout().price->is_visible());
  EXPECT_EQ(offer.layout().price->get_text(),
            "[center]" + RichText::get_snacks_str(25) + "[/center]");
  offer.free_purchase_set(true);
  EXPECT_EQ(offer.layout().price->get_text(),
            "[center]" + RichText::get_snacks_str(0) + "[/center]");
  // Being free changes what is shown and not what is stored, which is why the label can go back to
  // 25 afterwards.
  EXPECT_EQ(offer.price, 25);
  offer.free_purchase_set(false);
  EXPECT_EQ(offer.layout().price->get_text(),
            "[center]" + RichText::get_snacks_str(25) + "[/center]");
}

TEST_F(PaintViewTest, TooDearIsDisabledInRedAndBoughtLeavesThePointerAndFocus) {
  Paint& offer = make();
  offer.price_set(25);
  // Read before the first purchase_check(), which may turn the label red, so the return to the
  // label's own colour can be checked.
  const engine::Color own = offer.layout().price->get_default_color();
  // One snack short of the price of 25, the nearest amount that must be refused.
  test_context().player_run().cat_snacks = 24;
  offer.purchase_check();
  step();
  EXPECT_TRUE(offer.disabled);
  EXPECT_EQ(offer.layout().price->get_default_color(), kFirebrick);
  EXPECT_EQ(offer.get_mouse_filter(), engine::MouseFilter::STOP) << "too dear still takes a look";

  // The snacks are still 24, so it is the free state alone that lifts the block and gives the
  // label its colour back.
  offer.free_purchase_set(true);
  offer.purchase_check();
  step();
  EXPECT_FALSE(offer.disabled);
  EXPECT_EQ(offer.layout().price->get_default_color(), own);

  // The offer is still free at this point, so purchase_check() must let the bought state win over
  // it. Unlike a paint that is too dear, a bought one also stops taking the pointer and the focus.
  offer.purchased = true;
  offer.purchase_check();
  EXPECT_TRUE(offer.disabled);
  EXPECT_EQ(offer.get_mouse_filter(), engine::MouseFilter::IGNORE);
  EXPECT_EQ(offer.get_focus_mode(), engine::FocusMode::NONE);
}

TEST_F(PaintViewTest, HoverBubblesTheVisualShowsTheTooltipsAndLosingFocusEndsIt) {
  Paint& paint = make();
  paint.hover_on();
  EXPECT_TRUE(paint.hovering);
  EXPECT_TRUE(paint.tooltips->enabled);
  step(6);  // 0.12 s: the overshoot
  // The visual swings past its target first: 1.43 is 1.1 times the 1.3 it settles at.
  EXPECT_NEAR(paint.layout().visual->get_scale().x, 1.43f, 1e-3);
  step(4);  // 0.08 s more: settled
  EXPECT_NEAR(paint.layout().visual->get_scale().x, 1.3f, 1e-3);
  // Brings the time since the hover began to 0.5 s.
  step(15);
  ASSERT_NE(stack(paint), nullptr) << "the boxes after the hover's delay";
  // One box for the paint and one for its k_identify keyword.
  EXPECT_EQ(paint.tooltips->data.size(), 2u);
  EXPECT_EQ(paint.tooltips->data[0]["title"], "Teal");

  // The focus has to be taken before it can be lost; it is the loss that ends the hover begun by
  // hover_on().
  paint.grab_focus();
  paint.release_focus();
  EXPECT_FALSE(paint.hovering);
  EXPECT_FALSE(paint.tooltips->enabled);
  step(6);
  EXPECT_NEAR(paint.layout().visual->get_scale().x, 1.0f, 1e-3);
}

TEST_F(PaintViewTest, AnUndiscoveredPaintShowsItsCoverAndBorderButNotItsNameOrKeywords) {
  Paint& paint = make(/*mystery=*/true);
  EXPECT_TRUE(paint.layout().mystery->is_visible());
  EXPECT_EQ(paint.layout().rarity_border->style().border_color,
            Utils::rarity_to_color(Rarity::UNCOMMON));
  paint.hover_on();
  // One box in place of two: the keyword's box is held back too, as it would give away part of
  // what the paint does.
  ASSERT_EQ(paint.tooltips->data.size(), 1u);
  EXPECT_EQ(paint.tooltips->data[0]["title"], "Undiscovered");
  EXPECT_EQ(paint.tooltips->data[0]["body"], "Buy it first.");
  // A second view, made without the flag, shows that the cover comes from the flag and not from
  // the paint.
  EXPECT_FALSE(make().layout().mystery->is_visible());
}

TEST_F(PaintViewTest, ClicksTouchesAndAcceptOnTheFocusPressTheView) {
  Paint& paint = make();
  int presses = 0;
  Paint* pressed = nullptr;
  paint.pressed.connect([&](Paint& view) {
    ++presses;
    pressed = &view;
  });
  engine::MouseButtonEvent left;
  left.button = engine::MOUSE_BUTTON_LEFT;
  left.pressed = true;
  left.position = {470.0f, 370.0f};
  // Sent through the stage's input, so the view is found by its position. The events below go
  // straight to gui_input() and test just the view's own choice of what counts as a press.
  stage_.input().parse_input_event(left);
  step();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(pressed, &paint);

  // A copy of the left press, still pressed and at the same place, so the button is the one
  // difference.
  engine::MouseButtonEvent right = left;
  right.button = engine::MOUSE_BUTTON_RIGHT;
  paint.gui_input(right);
  EXPECT_EQ(presses, 1);

  engine::KeyEvent enter;
  enter.keycode = engine::KEY_ENTER;
  enter.pressed = true;
  paint.release_focus();  // the click focused it
  paint.gui_input(enter);
  EXPECT_EQ(presses, 1) << "accept without the focus";
  paint.grab_focus();
  paint.gui_input(enter);
  EXPECT_EQ(presses, 2);
}

TEST_F(PaintViewTest, TheSavedFormRoundTripsAndABoughtPaintComesBackTransparentAndOutOfReach) {
  Paint& offer = make();
  offer.price_set(30);
  // An offer not yet bought has no "purchased" entry at all.
  EXPECT_EQ(offer.to_dict(), (engine::Json{{"price", 30}, {"paint_key", "ptest"}}));
  offer.purchased = true;
  const engine::Json saved = offer.to_dict();
  EXPECT_EQ(saved, (engine::Json{{"price", 30}, {"paint_key", "ptest"}, {"purchased", true}}));

  auto restored = std::make_unique<Paint>(stage_, services_);
  // Read before the view is on the stage, so the bought state has to survive until it joins and be
  // shown from then on.
  restored->from_dict(saved);
  Paint& back = *stage_.viewport().add_child(std::move(restored));
  ASSERT_NE(back.paint_data, nullptr);
  EXPECT_NE(back.paint_data, offer.paint_data) << "a fresh paint of that key";
  EXPECT_EQ(back.paint_data->key, "ptest");
  EXPECT_EQ(back.price, 30);
  EXPECT_TRUE(back.layout().price->is_visible());
  EXPECT_TRUE(back.purchased);
  EXPECT_EQ(back.get_modulate().a, 0.0f);
  EXPECT_TRUE(back.disabled);
  EXPECT_EQ(back.get_mouse_filter(), engine::MouseFilter::IGNORE);
  EXPECT_EQ(back.tooltips->data.size(), 2u);
  EXPECT_NE(back.swirl_mat, nullptr);

  // Only what is present is read; a paint that is no longer a definition leaves none.
  auto partial = std::make_unique<Paint>(stage_, services_);
  // Two bad entries at once: an unknown key leaves the paint null, and a price that is text is
  // passed over, leaving 0.
  partial->from_dict(engine::Json{{"paint_key", "p999"}, {"price", "dear"}});
  EXPECT_EQ(partial->paint_data, nullptr);
  EXPECT_EQ(partial->price, 0);
  EXPECT_FALSE(partial->purchased);
  EXPECT_EQ(partial->get_modulate().a, 1.0f);
  // Without a paint the key is saved as empty text, so the form keeps its shape.
  EXPECT_EQ(partial->to_dict(), (engine::Json{{"price", 0}, {"paint_key", ""}}));
  Paint& bare = *stage_.viewport().add_child(std::move(partial));
  // Hovering must cope with a missing paint: 0.4 s later there is still no material and no stack.
  bare.hover_on();
  step(20);
  EXPECT_EQ(bare.swirl_mat, nullptr);
  EXPECT_EQ(stack(bare), nullptr) << "nothing to explain";
}

TEST_F(PaintViewTest, TheSpinTurnsTheVisualAndStandsItUpAgain) {
  Paint& paint = make();
  paint.fx_spin(90.0, 0.2, 0.0);
  // The turn lasts 0.2 s. Five steps are 0.1 s, in the middle of it, and the next six bring it to
  // 0.22 s, when the angle is exactly 0 and the tween has been let go.
  step(5);
  EXPECT_GT(paint.layout().visual->get_rotation(), 0.0f);
  step(6);
  EXPECT_EQ(paint.layout().visual->get_rotation(), 0.0f);
  EXPECT_EQ(paint.spin_tween(), nullptr);
}

TEST_F(PaintViewTest, AFocusedViewFreedTakesItsTooltipsAwayAndItsPressReachesNoOne) {
  Paint& paint = make();
  int presses = 0;
  paint.pressed.connect([&](Paint&) { ++presses; });
  paint.grab_focus();  // hovers it; it loses the focus as it leaves
  step(25);
  ASSERT_NE(stack(paint), nullptr);
  // A reference that turns null when its object is freed. A plain pointer could not be asked,
  // after the steps below, whether the stack is gone.
  engine::ObjectRef<TooltipGroup> group(stack(paint));
  paint.queue_free();
  // The view is freed during these steps, so paint must not be used from here on; the checks go
  // through group, the viewport and the counter.
  step(20);
  EXPECT_EQ(group.get(), nullptr) << "the stack fades out with the view";
  EXPECT_EQ(stage_.viewport().get_focus_owner(), nullptr);
  EXPECT_EQ(presses, 0);
}

}  // namespace
