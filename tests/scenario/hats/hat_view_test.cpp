// The hat view on a headless stage: binding and its picture's shape, hover through the
// pointer's picking, presses, stacking, the codex looks and the price.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/view_services.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/line_2d.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/sprite.h"
#include "engine/gfx/material.h"
#include "hat_fixture.h"
#include "rules/settings/player_settings.h"
#include "rules/text/rich_text.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/tooltips/tooltips.h"
#include "views/tooltips/tooltips_layer.h"

namespace {

// Puts a bound hat view through pointer, touch and clock input and reads the outcome back from its
// parts, tooltips, sounds and signals. The tests work on the fixture's hat_ and hat_data_, and
// build further hats where a case needs a fresh one. Positions come mainly from point_on and
// point_off, so hover and press checks rest on the polygons traced when the hat was bound. Time
// moves only through step and run, which lets a test look at a tween or a tooltip delay halfway.
float image_alpha(Hat& hat) {
  return hat.parts().image->get_material()->get_float("alpha", -1.0f);
}

TEST_F(HatViewTest, BindingTracesTheShapeFromThePictureAndSetsTheSparksAlongIt) {
  EXPECT_EQ(hat_->image_path(), "hats/images/h001.png");
  EXPECT_FALSE(hat_->parts().name_label->is_visible());
  ASSERT_FALSE(hat_->collisions().empty());
  for (const auto* polygon : hat_->collisions()) {
    // Three points are the fewest that enclose an area; a shorter polygon could never contain the
    // pointer.
    EXPECT_GE(polygon->get_polygon().size(), 3u);
    for (const engine::Vec2 point : polygon->get_polygon()) {
      EXPECT_LE(std::abs(point.x), 128.0f);  // centred on the view's origin
      EXPECT_LE(std::abs(point.y), 128.0f);
    }
  }
  // The pointer is over the hat only where it is drawn.
  ASSERT_TRUE(point_on(*hat_));
  // The point lies one unit inside the corner of the square that reaches 128 each way, so a plain
  // rectangle test would accept it and only the traced outline turns it down.
  EXPECT_FALSE(hat_->has_point({-127.0f, -127.0f}));

  const engine::ParticleSettings& sparks = hat_->parts().particles->settings();
  EXPECT_EQ(sparks.shape, engine::EmissionShape::DIRECTED_POINTS);
  EXPECT_GT(sparks.points.size(), 20u);
  // Sixteen is the amount on binding. Hovering sets it to 6, so this has to be read before the
  // pointer moves on to the hat.
  EXPECT_EQ(sparks.amount, 16);
  EXPECT_TRUE(sparks.one_shot);
  EXPECT_DOUBLE_EQ(sparks.lifetime, 0.5);
  EXPECT_FLOAT_EQ(sparks.speed_min, 200.0f);
  EXPECT_FLOAT_EQ(sparks.speed_max, 550.0f);
  EXPECT_FLOAT_EQ(sparks.spread_degrees, 12.0f);
  EXPECT_EQ(sparks.gravity, engine::Vec2());
  EXPECT_FALSE(hat_->parts().particles->is_emitting());

  // Entering the screen: no glow, no price, the view's own scale, tooltips beside it.
  EXPECT_FLOAT_EQ(image_alpha(*hat_), 0.0f);
  EXPECT_FALSE(hat_->parts().price_label->is_visible());
  EXPECT_EQ(hat_->get_scale(), engine::Vec2(1.0f, 1.0f));
  EXPECT_EQ(hat_->tooltips->anchor, Anchor::MIDDLE_AUTO);
  EXPECT_EQ(hat_->tooltips->marker.get()->get_name(), "TooltipsMarkerRight");
  EXPECT_EQ(hat_->tooltips->marker_alt.get()->get_name(), "TooltipsMarkerLeft");

  // Binding again traces again: the old polygons go.
  const std::size_t count = hat_->collisions().size();
  hat_->hat_data_set(hat_data_);
  EXPECT_EQ(hat_->collisions().size(), count);
}

TEST_F(HatViewTest, AHatWithoutAPictureShowsTheFirstHatWithItsOwnNameInItsColour) {
  auto missing = std::make_shared<HatData>();
  missing->key = "h999";
  missing->rarity = Rarity::UNCOMMON;
  // Bound and scaled before it enters the screen, as its users do.
  auto made = std::make_unique<Hat>(app_.stage(), app_.audio_server(), hat_services(app_));
  made->my_scale = {0.8f, 0.8f};
  made->hat_data_set(missing);
  // The stage takes ownership here and hands back a plain pointer, good for as long as the node
  // lives.
  Hat* hat = app_.stage().screens().add_child(std::move(made));
  step();
  EXPECT_EQ(hat->image_path(), Hat::kFallbackImage);
  EXPECT_TRUE(hat->parts().name_label->is_visible());
  // The expected text goes through the same rich text processing as the label's own, and find
  // leaves room for further markup around it.
  EXPECT_NE(hat->parts().name_label->get_text().find(RichText::process_all(
                "[color=#3eb358]" + engine::translation_server().tr("h999") + "[/color]")),
            std::string::npos);
  EXPECT_FALSE(hat->collisions().empty());
  EXPECT_EQ(hat->get_scale(), engine::Vec2(0.8f, 0.8f));

  // Swapped for a hat with a picture, the view no longer shows the old hat's name.
  hat->hat_data_set(hat_data_);
  EXPECT_EQ(hat->image_path(), "hats/images/h001.png");
  EXPECT_FALSE(hat->parts().name_label->is_visible());
}

TEST_F(HatViewTest, ThePointerOnTheShapeHoversTheHatAndLeavingEndsIt) {
  int tooltip_ons = 0;
  hat_->tooltip_on.connect([&] { ++tooltip_ons; });
  const engine::Vec2 on = *point_on(*hat_);

  move_to(point_off(*hat_));  // inside the picture's square, off the shape
  EXPECT_FALSE(hat_->hovering);

  move_to(on);
  EXPECT_TRUE(hat_->hovering);
  EXPECT_EQ(tooltip_ons, 1);
  EXPECT_FLOAT_EQ(image_alpha(*hat_), 1.0f);
  EXPECT_TRUE(hat_->tooltips->enabled);
  // The data is filled and the dirty flag is down as soon as the hover starts, well before the
  // delayed stack shows.
  EXPECT_FALSE(hat_->tooltips_dirty);
  EXPECT_FALSE(hat_->tooltips->data.empty());
  EXPECT_EQ(hat_->parts().particles->settings().amount, 6);
  EXPECT_TRUE(hat_->sounds().drop->is_playing());
  // The pitch is held to a band of a tenth either side of 1 instead of one value, so it may differ
  // between plays.
  EXPECT_GE(hat_->sounds().drop->get_pitch_scale(), 0.9f);
  EXPECT_LE(hat_->sounds().drop->get_pitch_scale(), 1.1f);
  // The picture overshoots to 1.1 x 1.1, then settles on 1.1.
  float largest = 0.0f;
  // Steps of 0.01 s sample the first 0.3 s finely enough to catch the peak, which one long step
  // would jump over. 1.1 x 1.1 gives the 1.21 checked below.
  for (int i = 0; i < 30; ++i) {
    step(0.01);
    largest = std::max(largest, hat_->parts().image->get_scale().x);
  }
  EXPECT_NEAR(largest, 1.21f, 0.005f);
  EXPECT_FLOAT_EQ(hat_->parts().image->get_scale().x, 1.1f);

  // The tooltip stack comes after its delay, on the tooltip layer.
  run(0.4);
  EXPECT_TRUE(hat_->tooltips->showing);
  ASSERT_NE(hat_->tooltips->container(), nullptr);

  move_to({50.0f, 50.0f});
  EXPECT_FALSE(hat_->hovering);
  EXPECT_FLOAT_EQ(image_alpha(*hat_), 0.0f);
  EXPECT_FALSE(hat_->tooltips->enabled);
  run(0.3);
  EXPECT_FLOAT_EQ(hat_->parts().image->get_scale().x, 1.0f);
  EXPECT_FALSE(hat_->tooltips->showing);
  // Still 1 after leaving: the signal marks the start of a hover and not its end.
  EXPECT_EQ(tooltip_ons, 1);
}

TEST_F(HatViewTest, AStackedHatLeavesStartingItsHoverToTheStack) {
  // Being stacked splits the hover in two: the pointer still sets hovering, but the signal and the
  // tooltips wait for hover_on.
  hat_->stack(true);
  int tooltip_ons = 0;
  hat_->tooltip_on.connect([&] { ++tooltip_ons; });
  move_to(*point_on(*hat_));
  EXPECT_TRUE(hat_->hovering);  // the stack reads it to choose
  EXPECT_EQ(tooltip_ons, 0);
  EXPECT_FALSE(hat_->tooltips->enabled);
  hat_->hover_on();  // the stack's choice
  EXPECT_EQ(tooltip_ons, 1);
  // Leaving needs no call from the stack; the pointer alone ends the hover and switches the
  // tooltips off.
  move_to({50.0f, 50.0f});
  EXPECT_FALSE(hat_->hovering);
  EXPECT_FALSE(hat_->tooltips->enabled);
}

TEST_F(HatViewTest, ALeftClickOrATouchOnTheShapePressesTheHatOnce) {
  int presses = 0;
  hat_->pressed.connect([&] { ++presses; });
  const engine::Vec2 on = *point_on(*hat_);
  // Each of these two clicks fails one condition, the first the place and the second the button.
  click_at(point_off(*hat_));
  click_at(on, engine::MOUSE_BUTTON_RIGHT);
  EXPECT_EQ(presses, 0);
  click_at(on);
  EXPECT_EQ(presses, 1);
  // A touch comes with the system's mouse press made from it: one press in all.
  send(engine::TouchEvent{0, true, false, {on.x, on.y}, {}});
  click_at(on, engine::MOUSE_BUTTON_LEFT, true);
  send(engine::TouchEvent{0, false, false, {on.x, on.y}, {}});
  EXPECT_EQ(presses, 2);

  // Translators see their edits on the next hover after a press.
  hat_->tooltips_data_update();
  click_at(on);
  EXPECT_FALSE(hat_->tooltips_dirty);
  app_.player_settings().translator = true;
  click_at(on);
  EXPECT_TRUE(hat_->tooltips_dirty);
}

TEST_F(HatViewTest, StackingScalesTheHatAndItsAnchorsAndMayDrawARestAngle) {
  EXPECT_EQ(hat_->lower_pos, engine::Vec2());
  hat_->stack();
  EXPECT_TRUE(hat_->is_stacked);
  EXPECT_EQ(hat_->get_scale(), engine::Vec2(1.3f, 1.3f));
  // The anchors scale with the hat: 96 x 1.3 = 124.8 down and -8 x 1.3 = -10.4 across. Before
  // stacking, lower_pos is still zero.
  EXPECT_FLOAT_EQ(hat_->lower_pos.y, 96.0f * 1.3f);
  EXPECT_FLOAT_EQ(hat_->upper_pos.x, -8.0f * 1.3f);
  EXPECT_FLOAT_EQ(hat_->stack_angle, 0.0f);
  const float limit = 10.0f * std::numbers::pi_v<float> / 180.0f;
  // The angle may differ with each call, so twenty draws are checked against the limit of ten
  // degrees, about 0.1745 radians.
  for (int i = 0; i < 20; ++i) {
    hat_->stack(true);
    EXPECT_LE(std::abs(hat_->stack_angle), limit + 1e-6f);
  }
  const float drawn = hat_->stack_angle;
  // Without the argument no new angle is drawn, and the one already there is kept instead of going
  // back to zero.
  hat_->stack();
  EXPECT_FLOAT_EQ(hat_->stack_angle, drawn);
}

TEST_F(HatViewTest, CodexLooksNamePriceAndStackInfo) {
  // The first two fields are the input, the other three the expected look. Either flag blackens
  // the picture and hides the name, while the lock follows locked alone, so the fourth row looks
  // like the second.
  struct Case {
    bool locked;
    bool mystery;
    bool black;
    bool name;
    bool lock;
  };
  const Case cases[] = {{false, false, false, true, false},
                        {true, false, true, false, true},
                        {false, true, true, false, false},
                        {true, true, true, false, true}};
  for (const Case& c : cases) {
    Hat* hat = new_hat({1400.0f, 300.0f});
    hat->hat_data_set(hat_data_);
    hat->locked = c.locked;
    hat->mystery = c.mystery;
    hat->codex_set();
    EXPECT_EQ(hat->parts().image->get_self_modulate() == engine::Color(0, 0, 0, 1), c.black);
    EXPECT_EQ(hat->parts().name_label->is_visible(), c.name);
    EXPECT_EQ(hat->parts().locked_icon->is_visible(), c.lock);
    // The label's text carries its colour in every case, even where the label itself is hidden.
    EXPECT_NE(hat->parts().name_label->get_text().find("ac50e6"), std::string::npos);
    // queue_free only marks the node; the step that follows lets the tree remove it before the
    // next case puts a hat in the same place.
    hat->queue_free();
    step();
  }

  hat_->price_set(1500);
  EXPECT_TRUE(hat_->parts().price_label->is_visible());
  EXPECT_NE(hat_->parts().price_label->get_text().find(RichText::get_money_str(1500)),
            std::string::npos);

  hat_->debug_show_stack_info();
  EXPECT_TRUE(hat_->parts().debug_stack_info->is_visible());
  // The line runs from the upper to the lower anchor as the data gives them, without the 1.3 of a
  // stacked hat.
  EXPECT_EQ(hat_->parts().debug_stack_info->get_points(),
            (std::vector<engine::Vec2>{hat_data_->upper_pos, hat_data_->lower_pos}));
}

}  // namespace
