// The picture button: an overshooting grow under the pointer only, and the half-opaque
// disabled arrows that do not react.
#include "views/widgets/texture_button_ext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/app.h"
#include "engine/audio/audio_player.h"
#include "engine/gfx/texture_cache.h"
#include "scenario/widgets/widgets_fixture.h"

namespace {

using engine::Vec2;

// The viewport owns the arrow and arrow_ only borrows it. The arrow covers 100 to 180 on both
// axes, so the tests use 120 as a point on it and 700 as a point off it.
class TextureButtonExtTest : public WidgetsTest {
 protected:
  void SetUp() override {
    auto arrow = std::make_unique<TextureButtonExt>(app_.context().audio_server());
    arrow->set_texture(engine::BaseButton::DrawMode::NORMAL,
                       stage_.textures().get("gui/arrow_left.png"));
    arrow->set_position({100.0f, 100.0f});
    arrow->set_size({80.0f, 80.0f});
    arrow_ = stage_.viewport().add_child(std::move(arrow));
    step();
  }

  TextureButtonExt* arrow_ = nullptr;
};

TEST_F(TextureButtonExtTest, PointerGrowsItPastItsHoverScaleAndBack) {
  // An ASSERT, because the next lines dereference the player and a null one has to end the test
  // here.
  ASSERT_NE(arrow_->sound_hover(), nullptr);
  EXPECT_EQ(arrow_->sound_hover()->get_stream(), "audio/ui_button_hover_2.wav");
  EXPECT_FLOAT_EQ(arrow_->sound_hover()->get_volume_db(), -8.0f);
  EXPECT_EQ(arrow_->sound_click()->get_stream(), "audio/ui_button_click_2.wav");

  pointer_to(120.0f, 120.0f);
  EXPECT_TRUE(arrow_->hovering());
  EXPECT_TRUE(arrow_->sound_hover()->is_playing());
  float largest = 0.0f;
  // The peak has to be sampled frame by frame: after these 0.1 s the scale has settled at exactly
  // 1.3, and the overshoot no longer shows in the final value.
  for (int frame = 0; frame < 10; ++frame) {
    step(1, 0.01);
    largest = std::max(largest, arrow_->get_scale().x);
  }
  EXPECT_GT(largest, 1.3f);  // it overshoots
  EXPECT_EQ(arrow_->get_scale(), Vec2(1.3f, 1.3f));

  click_at(120.0f, 120.0f);
  EXPECT_TRUE(arrow_->sound_click()->is_playing());
  pointer_to(700.0f, 700.0f);
  step(10, 0.01);
  EXPECT_FALSE(arrow_->hovering());
  EXPECT_EQ(arrow_->get_scale(), Vec2(1.0f, 1.0f));
}

TEST_F(TextureButtonExtTest, FocusDoesNotChangeItsLook) {
  arrow_->grab_focus();
  // Ten frames of 1/60 s are about 0.17 s, longer than the growth takes under the pointer, so a
  // growth started by focus would show here.
  step(10);
  EXPECT_FALSE(arrow_->hovering());
  EXPECT_FALSE(arrow_->sound_hover()->is_playing());
  EXPECT_EQ(arrow_->get_scale(), Vec2(1.0f, 1.0f));
}

TEST_F(TextureButtonExtTest, DisabledArrowShowsAtHalfOpacityAndDoesNotGrow) {
  arrow_->button_set_disabled(true);
  EXPECT_TRUE(arrow_->is_disabled());
  EXPECT_FLOAT_EQ(arrow_->get_modulate().a, 0.5f);
  pointer_to(120.0f, 120.0f);
  step(10);
  EXPECT_FALSE(arrow_->hovering());
  EXPECT_FALSE(arrow_->sound_hover()->is_playing());
  EXPECT_EQ(arrow_->get_scale(), Vec2(1.0f, 1.0f));
  click_at(120.0f, 120.0f);
  EXPECT_FALSE(arrow_->sound_click()->is_playing());

  arrow_->button_set_disabled(false);
  EXPECT_FLOAT_EQ(arrow_->get_modulate().a, 1.0f);
  // The pointer still lies on the arrow from the disabled part, so it moves off first to make the
  // next move a fresh entry.
  pointer_to(700.0f, 700.0f);
  pointer_to(120.0f, 120.0f);
  EXPECT_TRUE(arrow_->hovering());
}

}  // namespace
