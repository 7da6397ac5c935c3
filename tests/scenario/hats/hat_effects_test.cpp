// The hat view's effects: sparks when the hat was triggered, coins when it collected money,
// the chosen offer's spin, and what rebinding and freeing do to them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/audio_player.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/shape_picking.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/tween.h"
#include "hat_fixture.h"
#include "views/tooltips/tooltips.h"

namespace {

// The coin bursts beside the template.
std::vector<engine::ParticleEmitter*> coin_bursts(Hat& hat) {
  std::vector<engine::ParticleEmitter*> bursts;
  for (int i = 0; i < hat.get_child_count(); ++i) {
    auto* emitter = dynamic_cast<engine::ParticleEmitter*>(hat.get_child(i));
    if (emitter && emitter != hat.parts().coins && emitter != hat.parts().particles &&
        !emitter->is_leaving())
      bursts.push_back(emitter);
  }
  return bursts;
}

TEST_F(HatViewTest, SparkBurstsAskForTheirCountWithinLimits) {
  struct Case {
    int asked;
    int amount;
  };
  for (const Case c : {Case{6, 6}, Case{16, 16}, Case{50, 50}, Case{100, 100}, Case{0, 1},
                       Case{-3, 1}, Case{501, 500}}) {
    hat_->particles_burst(c.asked);
    EXPECT_EQ(hat_->parts().particles->settings().amount, c.amount) << c.asked;
    EXPECT_TRUE(hat_->parts().particles->is_emitting());
  }
}

TEST_F(HatViewTest, TheHatsSignalsReachOnlyTheViewItIsBoundTo) {
  hat_->tooltips_data_update();
  hat_data_->updated.emit();
  EXPECT_TRUE(hat_->tooltips_dirty);

  hat_->particles_burst(3);
  hat_data_->triggered.emit();
  EXPECT_EQ(hat_->parts().particles->settings().amount, 16);
  hat_data_->money_collected.emit(7);
  auto bursts = coin_bursts(*hat_);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->settings().amount, 7);

  // Rebound to another hat, the first one's signals do nothing here any more.
  auto other = std::make_shared<HatData>();
  other->key = "h002";
  hat_->hat_data_set(other);
  hat_->tooltips_data_update();
  hat_->particles_burst(3);
  hat_data_->updated.emit();
  hat_data_->triggered.emit();
  hat_data_->money_collected.emit(9);
  EXPECT_FALSE(hat_->tooltips_dirty);
  EXPECT_EQ(hat_->parts().particles->settings().amount, 3);
  EXPECT_EQ(coin_bursts(*hat_).size(), 1u);
  other->triggered.emit();
  EXPECT_EQ(hat_->parts().particles->settings().amount, 16);
}

TEST_F(HatViewTest, CoinBurstsAreClampedScaledByTheViewAndFreeThemselves) {
  hat_->stack();  // scale 1.3
  hat_->fx_coin(0);
  hat_->fx_coin(1000);
  auto bursts = coin_bursts(*hat_);
  ASSERT_EQ(bursts.size(), 2u);
  EXPECT_EQ(bursts[0]->settings().amount, 100);  // the newest sits next to the template
  EXPECT_EQ(bursts[1]->settings().amount, 1);
  EXPECT_TRUE(bursts[0]->settings().one_shot);
  EXPECT_FLOAT_EQ(bursts[0]->settings().scale_min, 0.75f * 1.3f);
  EXPECT_FLOAT_EQ(bursts[0]->settings().scale_max, 1.3f);
  EXPECT_EQ(bursts[0]->get_position(), hat_->parts().coins->get_position());
  EXPECT_FALSE(hat_->parts().coins->is_emitting());  // the template itself never bursts

  const double lifetime = hat_->parts().coins->settings().lifetime;
  run(lifetime + 0.4);
  EXPECT_EQ(coin_bursts(*hat_).size(), 2u);
  run(0.2);
  EXPECT_TRUE(coin_bursts(*hat_).empty());
}

TEST_F(HatViewTest, TheChosenOfferSpinsOnceAndTheOthersFall) {
  hat_->fx_selected();
  EXPECT_TRUE(hat_->sounds().selected->is_playing());
  EXPECT_EQ(hat_->parts().particles->settings().amount, 50);
  run(0.2);
  EXPECT_NEAR(hat_->get_scale().x, 1.25f, 1e-4f);
  run(0.8);
  EXPECT_NEAR(hat_->get_rotation(), 2.0f * std::numbers::pi_v<float>, 1e-4f);
  EXPECT_NEAR(hat_->get_scale().x, 1.25f, 1e-4f);  // it shrinks only once the turn has ended
  run(0.2);
  EXPECT_NEAR(hat_->get_scale().x, 1.0f, 1e-4f);
  EXPECT_EQ(hat_->selected_tween(), nullptr);

  // A new spin stops the running one.
  hat_->fx_selected();
  engine::Tween* first = hat_->selected_tween();
  hat_->fx_selected();
  EXPECT_NE(hat_->selected_tween(), first);

  hat_->fx_hatfall();
  EXPECT_TRUE(hat_->sounds().fall->is_playing());
}

TEST_F(HatViewTest, AFreedViewLetsGoOfItsHatItsTooltipsAndThePointer) {
  move_to(*point_on(*hat_));
  run(0.5);
  ASSERT_TRUE(hat_->tooltips->showing);
  engine::ShapePicking* picking = engine::ShapePicking::of(app_.stage().viewport());
  ASSERT_NE(picking, nullptr);
  ASSERT_EQ(picking->get_hovered().size(), 1u);

  engine::ObjectRef<Hat> alive(hat_);
  hat_->queue_free();
  run(0.5);
  EXPECT_FALSE(alive.get());
  EXPECT_TRUE(picking->get_hovered().empty());
  // The hat outlives its view; its signals reach nothing now.
  hat_data_->triggered.emit();
  hat_data_->money_collected.emit(5);
  hat_data_->updated.emit();
  move_to({50.0f, 50.0f});
}

}  // namespace
