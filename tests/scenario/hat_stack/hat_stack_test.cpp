// The hat stack on a headless stage: hats dropping onto the cat and landing on each other,
// the swing, zoom and scroll, hover through the pointer, controller focus, petting, the hat
// swap, the key that drops a random hat, and the stack freed in the middle of it all.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/view_services.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/sprite.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture_cache.h"
#include "engine/scene/tween.h"
#include "hat_stack_fixture.h"
#include "rules/run/player_run.h"
#include "views/hat_stack/cat_figure.h"
#include "views/hat_stack/hat_stack_dev_layout.h"
#include "views/tooltips/tooltips.h"
#include "views/widgets/texture_button_ext.h"

namespace {

using engine::Vec2;

constexpr float kRad = std::numbers::pi_v<float> / 180.0f;

void expect_near(Vec2 got, Vec2 want, float within, const char* what) {
  EXPECT_NEAR(got.x, want.x, within) << what;
  EXPECT_NEAR(got.y, want.y, within) << what;
}

TEST_F(HatStackTest, AHatFallsOntoTheCatsHeadAndTheNextLandsOnItsUpperAnchor) {
  ASSERT_EQ(stack_->hat_lower_positions.size(), 1u);
  EXPECT_EQ(stack_->hat_lower_positions[0], cat_->cat_position_top);
  EXPECT_FLOAT_EQ(stack_->stack_total_height, cat_->cat_height);

  stack_->hat_add(hat());
  ASSERT_EQ(stack_->hats_dropping.size(), 1u);
  Hat* first = stack_->hats_dropping[0];
  EXPECT_TRUE(first->is_stacked);
  EXPECT_FLOAT_EQ(first->stack_angle, 0.0f);  // the first hat of a pile rests straight
  const Vec2 target = cat_->cat_position_top - first->lower_pos;
  // It starts 300 px above, small and turned well past its angle.
  expect_near(first->get_position(), target - Vec2(0, 300), 1e-3f, "start");
  EXPECT_FLOAT_EQ(first->get_scale().x, 0.1f);
  EXPECT_GE(first->get_rotation(), 90.0f * kRad - 1e-4f);
  EXPECT_LE(first->get_rotation(), 120.0f * kRad + 1e-4f);
  EXPECT_TRUE(first->sounds().add->is_playing());
  EXPECT_FLOAT_EQ(first->sounds().add->get_pitch_scale(), 1.0f);
  EXPECT_FLOAT_EQ(stack_->hat_drop_pitch, 1.1f);
  EXPECT_FLOAT_EQ(stack_->stack_total_height, cat_->cat_height + 130.0f);

  run(0.05);
  EXPECT_EQ(first->parts().particles->system().alive_count(), 0);
  run(0.07);
  EXPECT_EQ(first->parts().particles->system().alive_count(), 16);  // its sparks burst on the way
  run(0.4);
  ASSERT_EQ(stack_->hats.size(), 1u);
  EXPECT_TRUE(stack_->hats_dropping.empty());
  EXPECT_TRUE(first->sounds().drop->is_playing());
  expect_near(first->get_position(), target, 1e-3f, "landed");
  EXPECT_FLOAT_EQ(first->get_scale().x, Hat::stack_scale);
  ASSERT_EQ(stack_->hat_lower_positions.size(), 2u);
  expect_near(stack_->hat_lower_positions[1], target + first->upper_pos, 1e-3f, "its anchor");

  // Two more while the first of them still falls: they land on top, in the order added.
  stack_->hat_add(hat("h002"));
  run(0.2);
  stack_->hat_add(hat("h003"));
  EXPECT_FLOAT_EQ(stack_->hat_drop_pitch, 1.3f);
  Hat* second = stack_->hats_dropping[0];
  Hat* third = stack_->hats_dropping[1];
  EXPECT_LE(std::abs(second->stack_angle), 10.0f * kRad);
  run(0.6);
  ASSERT_EQ(stack_->hats.size(), 3u);
  EXPECT_EQ(stack_->hats[1], second);
  EXPECT_EQ(stack_->hats[2], third);
  ASSERT_EQ(stack_->hat_lower_positions.size(), 4u);
  // Each hat hangs from the anchor below it, turned by its angle.
  for (std::size_t i = 1; i < 3; ++i) {
    const Hat* h = stack_->hats[i];
    expect_near(h->get_position() + h->lower_pos.rotated(h->get_rotation()),
                stack_->hat_lower_positions[i], 1e-2f, "rests on the anchor below");
  }
}

TEST_F(HatStackTest, TheBottomHatStaysAndHigherHatsSwingMoreUntilTheSwingStops) {
  land(4);
  const Vec2 bottom = stack_->hats[0]->get_position();
  float widest[4] = {0, 0, 0, 0};
  for (int frame = 0; frame < 900; ++frame) {  // a whole period of 8 s, and then some
    step(0.01);
    for (std::size_t i = 0; i < 4; ++i) {
      const Hat* h = stack_->hats[i];
      widest[i] = std::max(widest[i], std::abs(h->get_rotation() - h->stack_angle));
    }
    ASSERT_EQ(stack_->hats[0]->get_position(), bottom);
  }
  EXPECT_FLOAT_EQ(widest[0], 0.0f);
  for (int i = 1; i < 4; ++i) {
    EXPECT_NEAR(widest[i], 1.25f * kRad * static_cast<float>(i), 0.02f * kRad) << i;
  }

  // With the swing off the hats ease back to their rest angles.
  stack_->stack_swing_toggle();
  EXPECT_FALSE(stack_->stack_swing);
  run(4.0);
  for (const Hat* h : stack_->hats) EXPECT_NEAR(h->get_rotation(), h->stack_angle, 1e-3f);
  // Turned on again, it starts from the beginning of its period.
  stack_->stack_swing_toggle();
  EXPECT_DOUBLE_EQ(stack_->hat_rotation_timer, 0.0);
}

TEST_F(HatStackTest, TheSwingToggleShowsWithTenHatsAndItsIconFollowsTheSwing) {
  land(9);
  EXPECT_FALSE(stack_->parts().swing_toggle->is_visible());
  land(1);
  EXPECT_TRUE(stack_->parts().swing_toggle->is_visible());
  engine::TextureCache& textures = app_.stage().textures();
  auto icon = [&] {
    return stack_->parts().swing_toggle->get_texture(engine::BaseButton::DrawMode::NORMAL);
  };
  EXPECT_TRUE(icon() == textures.get(HatStack::kSwingOnIcon));
  stack_->stack_swing_toggle();
  EXPECT_TRUE(icon() == textures.get(HatStack::kSwingOffIcon));
}

TEST_F(HatStackTest, ATallPileStopsShrinkingAtItsLimitAndScrollsZoomedOutItFitsWhole) {
  // 540 + 15 x 130 = 2490 px: taller than 1080 / 0.6 + 30.
  land(15);
  run(0.6);
  EXPECT_TRUE(stack_->can_scroll());
  EXPECT_NEAR(stack_->parts().cat_node->get_scale().y, 0.6f, 1e-4f);
  const float top = 2490.0f * 0.6f - 1080.0f;
  EXPECT_NEAR(stack_->stack_target_scroll_offset_y, top, 1e-2f);
  EXPECT_TRUE(stack_->parts().zoom_toggle->is_visible());
  // The cat follows the scroll target down, so the top of the pile is in view.
  run(5.0);
  EXPECT_NEAR(stack_->parts().cat_node->get_position().y, 1080.0f + top, 1.0f);

  // The wheel scrolls by 50 and never past either end.
  const Vec2 middle{960, 540};
  press_at(middle, engine::MOUSE_BUTTON_WHEEL_UP);
  EXPECT_NEAR(stack_->stack_target_scroll_offset_y, top - 50.0f, 1e-2f);
  press_at(middle, engine::MOUSE_BUTTON_WHEEL_DOWN);
  press_at(middle, engine::MOUSE_BUTTON_WHEEL_DOWN);
  EXPECT_NEAR(stack_->stack_target_scroll_offset_y, top, 1e-2f);
  for (int i = 0; i < 20; ++i) press_at(middle, engine::MOUSE_BUTTON_WHEEL_UP);
  EXPECT_FLOAT_EQ(stack_->stack_target_scroll_offset_y, 0.0f);

  // While it scrolls the stack keeps the presses: a hat hears none, the cat is petted.
  run(5.0);
  int presses = 0;
  stack_->hats[0]->pressed.connect([&] { ++presses; });
  const std::optional<Vec2> on_hat = point_on(*stack_->hats[0]);
  ASSERT_TRUE(on_hat);
  press_at(*on_hat);
  EXPECT_EQ(presses, 0);
  move_to(cat_point());
  ASSERT_TRUE(stack_->cat_hovered);
  press_at(cat_point());
  EXPECT_TRUE(stack_->jump_in_progress);
  run(2.0);

  // Zoomed out, the pile shrinks to fit and scrolls back to its foot.
  stack_->stack_zoom_toggle();
  EXPECT_TRUE(stack_->stack_zooming_out);
  EXPECT_FALSE(stack_->can_scroll());
  run(0.6);
  EXPECT_NEAR(stack_->parts().cat_node->get_scale().y, 1080.0f / 2490.0f, 1e-4f);
  EXPECT_FLOAT_EQ(stack_->stack_target_scroll_offset_y, 0.0f);
  EXPECT_TRUE(stack_->parts().zoom_toggle->get_texture(engine::BaseButton::DrawMode::NORMAL) ==
              app_.stage().textures().get(HatStack::kZoomOutIcon));
  stack_->stack_zoom_toggle();
  run(0.6);
  EXPECT_NEAR(stack_->parts().cat_node->get_scale().y, 0.6f, 1e-4f);
}

TEST_F(HatStackTest, TheHighestLandedHatUnderThePointerShowsItsTooltips) {
  land(2);
  Hat* bottom = stack_->hats[0];
  Hat* upper = stack_->hats[1];
  const std::optional<Vec2> on_bottom = point_on(*bottom);
  ASSERT_TRUE(on_bottom);
  move_to(*on_bottom);
  step();
  EXPECT_EQ(stack_->hat_hover, bottom);
  EXPECT_TRUE(bottom->tooltips->enabled);
  EXPECT_FALSE(upper->tooltips->enabled);

  // A falling hat never counts, even under the pointer.
  stack_->hat_add(hat());
  Hat* falling = stack_->hats_dropping[0];
  falling->hovering = true;
  step();
  EXPECT_EQ(stack_->hat_hover, bottom);

  // Where two landed hats overlap, the higher one shows; when it lets go, the lower one
  // under the pointer shows again.
  upper->hovering = true;
  step();
  EXPECT_EQ(stack_->hat_hover, upper);
  EXPECT_FALSE(bottom->tooltips->enabled);
  upper->on_mouse_exited();
  step();
  EXPECT_EQ(stack_->hat_hover, bottom);
  EXPECT_TRUE(bottom->tooltips->enabled);
}

TEST_F(HatStackTest, WithHoverOffTheStackTakesThePointerForItself) {
  stack_->hover_enabled = false;
  land(1);
  const std::optional<Vec2> on_hat = point_on(*stack_->hats[0]);
  ASSERT_TRUE(on_hat);
  move_to(*on_hat);
  step();
  EXPECT_FALSE(stack_->hats[0]->hovering);
  EXPECT_EQ(stack_->hat_hover, nullptr);
  press_at(cat_point());
  EXPECT_FALSE(stack_->jump_in_progress);
  EXPECT_FALSE(stack_->parts().swing_toggle->is_visible());
}

TEST_F(HatStackTest, ControllerFocusWalksThePileAndLeavesToTheRight) {
  land(3);
  std::vector<std::string> given;
  stack_->focus_give.connect([&](const std::string& action) { given.push_back(action); });
  action("ui_up");
  EXPECT_EQ(stack_->hat_focus_i, 0);  // not focused yet: the pile ignores it
  stack_->focus_take();
  for (int i = 0; i < 4; ++i) action("ui_up");
  EXPECT_EQ(stack_->hat_focus_i, 2);  // not past the top
  for (int i = 0; i < 4; ++i) action("ui_down");
  EXPECT_EQ(stack_->hat_focus_i, 0);  // not below the bottom
  action("ui_left");
  EXPECT_TRUE(stack_->hat_focusing);
  action("ui_right");
  EXPECT_FALSE(stack_->hat_focusing);
  EXPECT_EQ(given, std::vector<std::string>{"ui_right"});
}

TEST_F(HatStackTest, PettingTheCatRunsOneAnimationAtATimeAndReportsEachOnce) {
  land(5);
  int pets = 0;
  stack_->cat_pet.connect([&](const CatData& cat) {
    EXPECT_EQ(&cat, cat_);
    ++pets;
  });
  const Vec2 cat = cat_point();
  move_to(cat);
  ASSERT_TRUE(stack_->cat_hovered);
  press_at(cat);
  ASSERT_TRUE(stack_->jump_in_progress);
  EXPECT_EQ(stack_->parts().cat_figure->mouth_shown(), 3);
  const bool meowed = stack_->meow(1).is_playing() || stack_->meow(2).is_playing();
  EXPECT_TRUE(meowed);
  EXPECT_FALSE(stack_->meow(3).is_playing());  // that one is the grumpy cat's
  press_at(cat);                               // ignored while the first runs
  run(2.0);
  EXPECT_FALSE(stack_->jump_in_progress);
  EXPECT_EQ(pets, 1);
  EXPECT_EQ(unlock_events_, std::vector<UnlockEvent>{UnlockEvent::CAT_PET});
  EXPECT_EQ(stack_->parts().cat_figure->mouth_shown(), 1);
}

TEST_F(HatStackTest, TheJumpLiftsEachHatHigherUpToFiveHundredAndBringsThemBack) {
  land(5);
  stack_->stack_swing_toggle();  // hats still, so their heights compare
  run(3.0);
  std::vector<Vec2> rest;
  for (const Hat* h : stack_->hats) rest.push_back(h->get_position());
  int pets = 0;
  stack_->cat_pet.connect([&](const CatData&) { ++pets; });
  stack_->fx_jump();
  EXPECT_TRUE(stack_->meow(1).is_playing());
  run(0.2);
  const float want[5] = {100, 200, 400, 500, 500};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(rest[i].y - stack_->hats[i]->get_position().y, want[i], 1.0f) << i;
  }
  run(0.35);
  EXPECT_EQ(pets, 1);
  EXPECT_TRUE(stack_->hats[0]->sounds().drop->is_playing());
  for (std::size_t i = 0; i < 5; ++i)
    expect_near(stack_->hats[i]->get_position(), rest[i], 0.5f, "back");

  // With no hats the jump ends with the cat's own animation.
  stack_->hats.clear();
  stack_->fx_jump();
  run(0.7);
  EXPECT_EQ(pets, 2);
}

TEST_F(HatStackTest, TheGrumpyCatStretchesWithItsOwnMeow) {
  HatStackServices services = hat_stack_services(app_);
  services.unlock_event = {};
  auto* grumpy = app_.stage().screens().add_child(std::make_unique<HatStack>(services));
  grumpy->set_size(kView);
  grumpy->cat_data_set(app_.game_data().cat_defs.get("grumpy"));
  step();
  grumpy->fx_stretch();
  EXPECT_TRUE(grumpy->meow(3).is_playing());
  run(0.9);
  EXPECT_NEAR(grumpy->parts().cat_node->get_scale().y, 1.1f, 0.03f);
  run(0.7);
  EXPECT_FALSE(grumpy->jump_in_progress);
  EXPECT_NEAR(grumpy->parts().cat_node->get_scale().y, 1.0f, 1e-4f);
}

TEST_F(HatStackTest, ASwappedHatKeepsItsPlaceAndBurstsItsSparks) {
  land(3);
  const std::shared_ptr<HatData> old = stack_->hats[1]->hat_data;
  const float height = stack_->stack_total_height;
  auto swapped = hat("h002");
  swapped->upper_pos = {0.0f, -80.0f};
  stack_->hat_swap_visual(old, swapped);
  EXPECT_EQ(stack_->hats[1]->hat_data, swapped);
  EXPECT_EQ(stack_->hats.size(), 3u);
  EXPECT_EQ(stack_->hats[1]->parts().particles->settings().amount, 100);
  EXPECT_FLOAT_EQ(stack_->stack_total_height, height);
  EXPECT_EQ(stack_->hats[0]->hat_data->key, "h001");
  step();
  // The pile follows the new anchor from the next frame.
  expect_near(stack_->hat_lower_positions[2],
              stack_->hats[1]->get_position() +
                  stack_->hats[1]->upper_pos.rotated(stack_->hats[1]->get_rotation()),
              1e-2f, "new anchor");
}

TEST_F(HatStackTest, KeyZeroDropsRandomHatsOntoTheShownPileAndLeavesTheRunAlone) {
  const std::size_t run_hats = app_.player_run().hats.size();
  HatStackServices services = hat_stack_services(app_);
  services.hat_keys = {"h001", "h002"};
  services.hat_from_key = [](const std::string& key) { return hat(key); };
  stack_->queue_free();
  stack_ = app_.stage().screens().add_child(std::make_unique<HatStack>(std::move(services)));
  stack_->set_size(kView);
  stack_->cat_data_set(cat_);
  step();
  key(engine::KEY_0);
  ASSERT_EQ(stack_->hats_dropping.size(), 1u);
  EXPECT_EQ(stack_->hats_dropping[0]->hat_data->key.substr(0, 3), "h00");
  key(engine::KEY_0);
  run(0.6);
  EXPECT_EQ(stack_->hats.size(), 2u);
  EXPECT_NE(stack_->hats[0]->hat_data->key, stack_->hats[1]->hat_data->key);
  EXPECT_EQ(app_.player_run().hats.size(), run_hats);
  // A hidden stack ignores it.
  stack_->hide();
  key(engine::KEY_0);
  EXPECT_TRUE(stack_->hats_dropping.empty());
}

TEST_F(HatStackTest, TheCatComesInThenItsHatsDropAQuarterSecondApart) {
  stack_->cat_hide();
  EXPECT_TRUE(stack_->cat_hidden);
  expect_near(stack_->parts().cat_node->get_position(), {960, 1080 - 800}, 1e-3f, "hidden");
  stack_->hats_initial_drop_set({hat(), hat("h002"), hat("h003")});
  EXPECT_FALSE(stack_->cat_hidden);
  expect_near(stack_->parts().cat_node->get_position(), {960, 1080 + 400}, 1e-3f, "below");
  EXPECT_EQ(stack_->parts().cat_node->get_scale(), Vec2(2.0f, 0.0f));
  run(0.56);
  expect_near(stack_->parts().cat_node->get_position(), {960, 1080}, 1e-3f, "arrived");
  EXPECT_TRUE(stack_->hats_dropping.empty());
  run(0.25);
  EXPECT_EQ(stack_->hats_dropping.size(), 1u);
  run(0.25);
  EXPECT_EQ(stack_->hats_dropping.size() + stack_->hats.size(), 2u);
  run(1.0);
  ASSERT_EQ(stack_->hats.size(), 3u);
  EXPECT_EQ(stack_->hats[2]->hat_data->key, "h003");
}

TEST_F(HatStackTest, TheDevelopersLayoutBringsTheOrangeCatInAfterASecond) {
  HatStack* shown = hat_stack_dev_layout_add(app_.stage().screens(), hat_stack_services(app_),
                                             app_.game_data(), kView);
  step();
  EXPECT_TRUE(shown->cat_hidden);
  EXPECT_EQ(shown->cat_data, cat_);
  run(1.05);
  EXPECT_FALSE(shown->cat_hidden);
  ASSERT_NE(shown->enter_tween(), nullptr);
}

TEST_F(HatStackTest, TheCatBlinksBreathesAndLooksAtThePointer) {
  CatFigure& cat = *stack_->parts().cat_figure;
  EXPECT_EQ(cat.parts().cat_image->get_position(), cat_->cat_position_bottom);
  EXPECT_EQ(cat.parts().tail_pivot->get_position(), cat_->cat_tail_position);
  EXPECT_EQ(cat.parts().cat_image->get_material()->get_vec2("face_center"),
            cat_->cat_animation_face_center);
  EXPECT_FALSE(cat.parts().accessory_center->is_visible());  // orange wears nothing

  bool blinked = false;
  for (int frame = 0; frame < 450 && !blinked; ++frame) {
    step(0.01);
    blinked = cat.blinking();
  }
  ASSERT_TRUE(blinked);
  EXPECT_FALSE(cat.parts().left_pupil->is_visible());
  run(0.15);
  EXPECT_FALSE(cat.blinking());
  EXPECT_TRUE(cat.parts().left_pupil->is_visible());

  // Breathing lifts the mouth by up to 5 px.
  const float breath = cat.parts().cat_image->get_material()->get_float("breath_value", -9.0f);
  EXPECT_GE(breath, -1.0f);
  EXPECT_LE(breath, 1.0f);
  EXPECT_NEAR(cat.parts().mouth_center->get_position().y, cat_->cat_mouth_point.y - 5.0f * breath,
              0.1f);

  // The pupils go as far as their reach towards a pointer far to the right.
  move_to({1900, 540});
  run(1.0);
  EXPECT_NEAR(cat.parts().left_pupil->get_position().length(), cat_->cat_eye_move, 0.5f);
  EXPECT_GT(cat.parts().left_pupil->get_position().x, 0.0f);
}

TEST_F(HatStackTest, AStackFreedWhileHatsFallAndTheCatIsPettedLeavesNothingBehind) {
  land(3);
  stack_->hat_add(hat());
  stack_->fx_jump();
  stack_->fx_idle();
  stack_->queue_free();
  run(1.0);
  EXPECT_EQ(app_.stage().screens().get_child_count(), 0);
  EXPECT_TRUE(unlock_events_.empty());
}

}  // namespace
