/*
 * Restarts a rotation tween about the visual's centre and snaps the angle upright when the turn
 * ends.
 */
#include "views/motion/offer_spin.h"

#include <numbers>

#include "engine/canvas/control.h"
#include "engine/scene/tween.h"

namespace {

float radians(double degrees) {
  return static_cast<float>(degrees * std::numbers::pi / 180.0);
}

}  // namespace

void offer_spin(engine::Control& visual, engine::ObjectRef<engine::Tween>& spin_tween,
                double spin_amount, double duration, double start_deg) {
  // Two live tweens would both write the rotation, so the old one stops first.
  if (engine::Tween* running = spin_tween.get()) running->kill();
  visual.set_pivot_offset(visual.get_size() * 0.5f);
  visual.set_rotation(radians(start_deg));
  engine::Tween* tween = visual.create_tween();
  if (!tween) return;
  engine::Control* target = &visual;
  tween
      ->tween_property(target, &engine::Control::get_rotation, &engine::Control::set_rotation,
                       radians(start_deg + spin_amount), duration)
      .set_trans(engine::Trans::CUBIC)
      .set_ease(start_deg == 0.0 ? engine::Ease::IN : engine::Ease::OUT);
  // The turn need not end upright: 900 degrees from 0 is two and a half turns, upside down until
  // this step.
  tween->tween_callback([target] { target->set_rotation(0.0f); });
  spin_tween = tween;
}
