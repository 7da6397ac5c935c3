// The rules under the paint view and the shop's offers: shown price, when an offer cannot be
// bought, what presses a paint, how its swirl zooms and what its tooltip boxes say.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/input/keys.h"
#include "rules/content/paint_data.h"
#include "rules/shop/offer_rules.h"
#include "support/app_fixture.h"
#include "views/paints/paint_press.h"
#include "views/paints/paint_swirl.h"
#include "views/paints/paint_tooltips.h"

namespace {

TEST(OfferRules, AFreePurchaseShowsZeroAndAnOfferIsDisabledWhenBoughtOrTooDear) {
  // A free purchase changes the price displayed, while the offer keeps its own price of 40.
  EXPECT_EQ(offer_price_shown(40, false), 40);
  EXPECT_EQ(offer_price_shown(40, true), 0);

  struct Case {
    bool purchased;
    bool free_purchase;
    Money price;
    Money snacks;
    bool disabled;
  };
  // The rows fit one rule: an offer is disabled when bought, or when it is not free, costs more
  // than 0 and costs more than the snacks held. The debt row needs the zero check, since 0 is more
  // than -5 and a plain comparison would block it.
  const Case cases[] = {
      {false, false, 40, 39, true},                                 // one snack short
      {false, false, 40, 40, false},                                // exactly enough
      {false, false, 40, 100, false}, {false, true, 40, 0, false},  // free, whatever the price
      {false, false, 0, 0, false},                                  // nothing to pay
      {false, false, 0, -5, false},  // a price of 0 never blocks, even in debt
      {true, false, 0, 100, true},   // bought
      {true, true, 10, 100, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(offer_disabled(c.purchased, c.free_purchase, c.price, c.snacks), c.disabled)
        << "bought " << c.purchased << " free " << c.free_purchase << " price " << c.price
        << " snacks " << c.snacks;
  }
}

TEST(PaintPress, LeftClicksTouchesAndAcceptWhileFocusedPress) {
  engine::MouseButtonEvent left;
  left.button = engine::MOUSE_BUTTON_LEFT;
  left.pressed = true;
  engine::MouseButtonEvent right = left;
  right.button = engine::MOUSE_BUTTON_RIGHT;
  engine::MouseButtonEvent release = left;
  release.pressed = false;
  // A touch also arrives as a mouse click made from it. If both counted, one tap would press the
  // paint twice.
  engine::MouseButtonEvent touch_copy = left;
  touch_copy.from_touch = true;
  engine::TouchEvent touch;
  touch.pressed = true;
  engine::TouchEvent drag = touch;
  // A drag still carries pressed as true, so the rule has to look at the drag flag as well.
  drag.drag = true;
  engine::KeyEvent enter;
  enter.keycode = engine::KEY_ENTER;
  enter.pressed = true;

  // The second argument says whether the paint has the focus, the third whether the event is an
  // accept. Clicks and touches press without either.
  EXPECT_TRUE(paint_press_rule(left, false, false));
  EXPECT_FALSE(paint_press_rule(right, false, false));
  EXPECT_FALSE(paint_press_rule(release, false, false));
  EXPECT_FALSE(paint_press_rule(touch_copy, false, false)) << "the touch itself presses";
  EXPECT_TRUE(paint_press_rule(touch, false, false));
  EXPECT_FALSE(paint_press_rule(drag, false, false));
  EXPECT_TRUE(paint_press_rule(enter, true, true));
  EXPECT_FALSE(paint_press_rule(enter, false, true)) << "accept needs the focus";

  // With no input map at all Enter counts as accept by itself. With a map the bindings decide, so
  // an empty one accepts nothing.
  EXPECT_TRUE(event_is_accept(enter, nullptr));
  const engine::InputMap empty;
  EXPECT_FALSE(event_is_accept(enter, &empty));
}

TEST(PaintSwirl, TheZoomStaysWithinAFifthOfTheBaseAndFollowsThePhase) {
  // The bounds are 0.2 on either side of the base of 4.5. The marker for an unset zoom must not
  // turn up as a real value, or a running swirl would be taken for one not yet started.
  for (double t = 0.0; t < 30.0; t += 0.7) {
    const double zoom = PaintSwirl::zoom(4.5, 12.0, t);
    EXPECT_GE(zoom, 4.3);
    EXPECT_LE(zoom, 4.7);
    EXPECT_NE(zoom, PaintSwirl::kUnsetZoom);
  }
  // Phase and time are simply added: 3 + 2 and 0 + 5 give the same moment of the swirl. The next
  // line checks that two paints with different phases are out of step.
  EXPECT_DOUBLE_EQ(PaintSwirl::zoom(4.0, 3.0, 2.0), PaintSwirl::zoom(4.0, 0.0, 5.0));
  EXPECT_NE(PaintSwirl::zoom(4.0, 0.0, 2.0), PaintSwirl::zoom(4.0, 1.0, 2.0));
}

class PaintTooltipsTest : public AppTest {
 protected:
  // Names are looked up under the key itself and bodies under the key with _desc added, for the
  // paint and its keywords alike. The two UNDISCOVERED texts serve every mystery paint.
  PaintTooltipsTest() {
    auto texts = std::make_shared<engine::Translation>("en");
    texts->add_message("ptest", "Teal");
    texts->add_message("ptest_desc", "Shines.");
    texts->add_message("k_identify", "Identify");
    texts->add_message("k_identify_desc", "Shows where its twin lies.");
    texts->add_message("k_ignite", "Ignite");
    texts->add_message("k_ignite_desc", "Burns.");
    texts->add_message("UNDISCOVERED", "Undiscovered");
    texts->add_message("UNDISCOVERED_PAINT_DESC", "Buy it first.");
    engine::translation_server().add_translation(texts);
    paint_.key = "ptest";
    // The order here is the order of the boxes after the first one.
    paint_.keywords = {"k_identify", "k_ignite"};
  }
  PaintData paint_;
};

TEST_F(PaintTooltipsTest, NameThenOneBoxPerKeywordAndAMysteryPaintHidesBoth) {
  // The second argument marks a mystery paint. Here it is false, so two keywords give 1 + 2 = 3
  // boxes.
  const auto boxes = paint_tooltips_data(paint_, false);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0]["title"], "Teal");
  EXPECT_EQ(boxes[0]["body"], "Shines.");
  EXPECT_EQ(boxes[1]["title"], "Identify");
  EXPECT_EQ(boxes[1]["body"], "Shows where its twin lies.");
  EXPECT_EQ(boxes[2]["title"], "Ignite");

  const auto hidden = paint_tooltips_data(paint_, true);
  // The keyword boxes go too, since they would give away what the paint does.
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(hidden[0]["title"], "Undiscovered");
  EXPECT_EQ(hidden[0]["body"], "Buy it first.");
}

}  // namespace
