// The popup texts: they rise, pop and fade on time, and then free themselves; the multiplier's
// text shows centred on its point.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "decor_fixture.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/viewport.h"
#include "unit/engine/gfx/recording_renderer.h"
#include "views/decor/floating_text.h"
#include "views/decor/multi_text.h"
#include "views/motion/opacity_tween.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

// Adds popups to the stage's overlays, steps simulated time and checks scale, position and opacity
// at chosen moments, then whether the node has freed itself. ref_ watches the node without owning
// it, so gone() can be asked after the popup's raw pointer has gone stale. Centring is checked on
// recorded draw calls instead of on the node's own rectangle.
class PopupTextTest : public DecorTest {
 protected:
  FloatingText* floating() {
    auto* text =
        stage_.overlays().add_child(std::make_unique<FloatingText>(stage_.text_services()));
    ref_ = text;
    return text;
  }
  bool gone() const { return !ref_; }
  // Where the screen's text is drawn: the bounds of every glyph quad, outlines included.
  engine::Rect2 drawn_bounds() {
    gfx_test::RecordingRenderer renderer;
    stage_.viewport().render(renderer);
    // The extremes start inverted, so the first vertex sets both corners. If nothing were drawn,
    // the size would come out negative.
    engine::Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (const auto& call : renderer.calls) {
      for (const engine::Vertex& v : call.vertices) {
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
        high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
      }
    }
    return {low, high - low};
  }

  engine::ObjectRef<engine::Node> ref_;
};

TEST_F(PopupTextTest, AFloatingTextThatDoesNotMoveStaysInPlacePopsAndFadesAfterItsLifetime) {
  FloatingText* text = floating();
  // Lifetime 3.0 s, font size 40, outline 12, and false for no movement.
  text->setup("+3", {300, 200}, 3.0, 40, 12, false);
  RichTextLabelCustomFX* label = text->label();
  EXPECT_EQ(label->get_position(), engine::Vec2(300, 200));
  EXPECT_EQ(label->get_font_size(), 40);
  EXPECT_EQ(label->get_outline_size(), 12);
  // With the pivot in the middle, the pop grows the text evenly instead of pushing it right and
  // down.
  EXPECT_EQ(label->get_pivot_offset(), label->get_size() * 0.5f);
  EXPECT_FALSE(text->diamond()->is_visible());

  run_for(0.2);
  EXPECT_EQ(label->get_scale(), engine::Vec2(1.2f, 1.2f));
  run_for(2.8);  // 3.0 s: still fully there
  EXPECT_EQ(label->get_position(), engine::Vec2(300, 200));
  EXPECT_EQ(opacity_of(*label), 1.0f);
  // At 3.1 s the fade is under way but not finished, so the node must still exist.
  run_for(0.1);
  EXPECT_LT(opacity_of(*label), 1.0f);
  EXPECT_FALSE(gone());
  run_for(0.1);  // 3.2 s: faded out and freed
  EXPECT_TRUE(gone());
}

TEST_F(PopupTextTest, AMovingFloatingTextRises100PixelsAndFreesItselfAfterItsLifetime) {
  FloatingText* text = floating();
  text->setup("GO", {500, 400}, 1.2);
  RichTextLabelCustomFX* label = text->label();
  // setup was given no sizes, so these are its defaults.
  EXPECT_EQ(label->get_font_size(), 50);
  EXPECT_EQ(label->get_outline_size(), 17);
  run_for(0.7);
  // y grows downwards: 400 - 100 = 300, reached after 7 frames.
  EXPECT_EQ(label->get_position(), engine::Vec2(500, 300));
  // 1.3 s is past the lifetime of 1.2 s, but the fade still keeps the node.
  run_for(0.6);
  EXPECT_FALSE(gone());
  run_for(0.1);  // 1.4 s
  EXPECT_TRUE(gone());
}

TEST_F(PopupTextTest, ADiamondTakesOneOfTheFiveColoursGrowsTurnsAndFades) {
  FloatingText* text = floating();
  // The last argument turns the diamond on; the short lifetime of 0.2 s makes the text finish
  // before the diamond does.
  text->setup("+1", {100, 100}, 0.2, 40, 17, true, true);
  engine::ColorRect* diamond = text->diamond();
  ASSERT_TRUE(diamond->is_visible());
  const auto& colours = FloatingText::kDiamondColors;
  EXPECT_NE(std::find(colours.begin(), colours.end(), diamond->get_color()), colours.end());

  run_for(0.5);
  // 230 degrees in radians, about 4.014.
  EXPECT_NEAR(diamond->get_rotation(), 230.0f * 3.14159265f / 180.0f, 1e-4);
  run_for(0.4);  // 0.9 s
  // Full transparency alone does not free the popup: it waits for its longest animation, which
  // ends at 1.0 s.
  EXPECT_EQ(opacity_of(*diamond), 0.0f);
  EXPECT_FALSE(gone());  // the diamond is still growing
  run_for(0.1);
  EXPECT_TRUE(gone());
}

TEST_F(PopupTextTest, AMultiplierPopupIsCentredGrowsShrinksFadesAndGoes) {
  auto* popup = stage_.overlays().add_child(std::make_unique<MultiText>(stage_.text_services()));
  // floating() makes the other popup type, so ref_ is set by hand here.
  ref_ = popup;
  popup->setup(4, {960, 540});
  EXPECT_EQ(popup->get_text(), "[bonus]+4[/bonus]");
  EXPECT_EQ(popup->get_parsed_text(), "+4");  // the bonus tag is known
  EXPECT_EQ(popup->get_default_color(), MultiText::kTextColor);
  EXPECT_EQ(popup->get_mouse_filter(), engine::MouseFilter::IGNORE);
  const engine::Vec2 size = popup->get_size();
  // A short text such as "+4" still gets a box of at least 100 by 80, and the centring has to
  // account for that.
  EXPECT_GE(size.x, 100.0f);
  EXPECT_GE(size.y, 80.0f);
  EXPECT_EQ(popup->get_rect().center(), engine::Vec2(960, 540));
  EXPECT_EQ(popup->get_pivot_offset(), size * 0.5f);

  run_for(0.2);
  EXPECT_EQ(popup->get_scale(), engine::Vec2(1.0f, 1.0f));
  run_for(0.5);  // 0.7 s
  EXPECT_EQ(popup->get_scale(), engine::Vec2(1.5f, 1.5f));
  run_for(0.3);  // 1.0 s
  EXPECT_EQ(popup->get_scale(), engine::Vec2(0.0f, 0.0f));
  // The popup has shrunk to nothing before its opacity changes, so the fade only starts from here.
  EXPECT_EQ(opacity_of(*popup), 1.0f);
  run_for(0.1);
  EXPECT_FALSE(gone());
  run_for(0.1);  // 1.2 s
  EXPECT_TRUE(gone());
}

// What the player sees is centred on the point: the text itself, for short gains (smaller than
// the popup's least size) and long ones alike.
TEST_F(PopupTextTest, AMultiplierPopupsTextIsCentredOnItsPoint) {
  const engine::Vec2 point{960, 540};
  for (int multi : {2, 10, 123456}) {
    auto* popup = stage_.overlays().add_child(std::make_unique<MultiText>(stage_.text_services()));
    popup->setup(multi, point);
    const engine::Rect2 drawn = drawn_bounds();
    const engine::Vec2 centre = drawn.position + drawn.size * 0.5f;
    EXPECT_NEAR(centre.x, point.x, 3.0f) << multi;
    EXPECT_NEAR(centre.y, point.y, 3.0f) << multi;
    // drawn_bounds() measures everything on the viewport, so a popup left behind would widen the
    // bounds of the next one. reset() frees the node at once.
    stage_.overlays().remove_child(popup).reset();
  }
}

TEST_F(PopupTextTest, TheMultiplierPopupKnowsNoOtherEffectOfTheGame) {
  auto* popup = stage_.overlays().add_child(std::make_unique<MultiText>(stage_.text_services()));
  popup->set_text("[lift]+2[/lift]");
  // A tag the label does not know stays in the parsed text as written, while a known one such as
  // bonus is stripped.
  EXPECT_EQ(popup->get_parsed_text(), "[lift]+2[/lift]");
}

}  // namespace
