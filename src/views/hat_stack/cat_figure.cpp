/*
 * Builds a cat from sprites hung on pivot nodes and keeps it moving. The constructor makes the
 * nodes once; cat_data_set then fills them with one cat's pictures and points and starts the
 * tweens, or leaves that to on_enter_tree when the figure is outside the tree. Blinks, mouth
 * changes and tail sways are one-shot tweens that queue their own successor with new random times,
 * while the tail's squash loops. Breathing and the pupils have no tween: they move when the owner
 * calls breathe and pupils_follow.
 */
#include "views/hat_stack/cat_figure.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/canvas/sprite.h"
#include "engine/core/random.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture_cache.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "rules/content/cat_data.h"
#include "views/hat_stack/stack_layout.h"

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// Radians per second inside the sine: a full breath takes 2 pi / 0.8, about 7.9 seconds.
constexpr double kBreathRate = 0.8;
constexpr float kBreathMouthLift = 5.0f;
constexpr engine::Vec2 kTailSquash{1.05f, 0.95f};
constexpr double kTailSquashSeconds = 3.0;
constexpr double kTailReleaseSeconds = 5.0;
constexpr float kTailRestDegrees = -10.0f;

// The parent owns the new node; the returned pointer is good while the parent keeps the child.
template <class T>
T* part(engine::Node& parent, std::string name) {
  return parent.add_child(std::make_unique<T>(std::move(name)));
}

void kill(engine::ObjectRef<engine::Tween>& slot) {
  if (engine::Tween* running = slot.get()) running->kill();
  slot = {};
}

double random_between(double from, double to) {
  return engine::global_rng().randf_range(from, to);
}

}  // namespace

CatFigure::CatFigure(engine::TextureCache& textures)
    : engine::Node2D("CatFigure"), textures_(textures) {
  // Siblings are added in the back-to-front order given in the header, so keep the order of these
  // lines.
  parts_.tail_pivot = part<engine::Node2D>(*this, "TailPivot");
  parts_.cat_tail = part<engine::Sprite>(*parts_.tail_pivot, "CatTail");
  parts_.eye_background_center = part<engine::Node2D>(*this, "EyeBackgroundCenter");
  parts_.eye_background = part<engine::Sprite>(*parts_.eye_background_center, "EyeBackground");
  parts_.left_eye_center = part<engine::Node2D>(*this, "LeftEyeCenter");
  parts_.left_pupil = part<engine::Sprite>(*parts_.left_eye_center, "LeftPupil");
  parts_.right_eye_center = part<engine::Node2D>(*this, "RightEyeCenter");
  parts_.right_pupil = part<engine::Sprite>(*parts_.right_eye_center, "RightPupil");
  parts_.cat_image = part<engine::Sprite>(*this, "CatImage");
  // The figure has a material of its own, so the face and breath values stay with this cat.
  // cat_data_set and breathe use it without a null check.
  parts_.cat_image->set_material(
      std::make_shared<engine::Material>(engine::Material::Effect::BREATH));
  parts_.mouth_center = part<engine::Node2D>(*this, "MouthCenter");
  parts_.mouth = part<engine::Sprite>(*parts_.mouth_center, "Mouth");
  parts_.accessory_center = part<engine::Node2D>(*this, "AccessoryCenter");
  parts_.accessory = part<engine::Sprite>(*parts_.accessory_center, "Accessory");
  parts_.accessory_center->hide();
}

CatFigure::~CatFigure() = default;

void CatFigure::cat_data_set(const CatData& cat_data, bool blink_enabled, double blink_time) {
  // Only a pointer is kept, and later callbacks read through it, so the CatData must outlive its
  // use here. It is stored first because mouth_show does nothing without it.
  cat_data_ = &cat_data;
  blink_time_ = blink_time;
  parts_.cat_image->set_texture(textures_.get(cat_data.cat_texture_normal));
  parts_.cat_tail->set_texture(textures_.get(cat_data.cat_texture_tail));
  parts_.eye_background->set_texture(textures_.get(cat_data.cat_texture_eyes_back));
  parts_.left_pupil->set_texture(textures_.get(cat_data.cat_texture_pupil));
  parts_.right_pupil->set_texture(textures_.get(cat_data.cat_texture_pupil));
  if (!cat_data.cat_texture_accessory.empty()) {
    parts_.accessory->set_texture(textures_.get(cat_data.cat_texture_accessory));
    parts_.accessory_center->set_position(cat_data.cat_accessory_point);
    parts_.accessory_center->show();
  } else {
    parts_.accessory_center->hide();
  }
  parts_.cat_image->set_position(cat_data.cat_position_bottom);
  parts_.tail_pivot->set_position(cat_data.cat_tail_position);
  engine::Material* breath = parts_.cat_image->get_material();
  breath->set_parameter("face_center", cat_data.cat_animation_face_center);
  breath->set_parameter("face_radius", cat_data.cat_animation_face_radius);
  parts_.eye_background_center->set_position(cat_data.cat_eye_background_point);
  parts_.left_eye_center->set_position(cat_data.cat_left_eye_point);
  parts_.right_eye_center->set_position(cat_data.cat_right_eye_point);
  parts_.mouth_center->set_position(cat_data.cat_mouth_point);
  mouth_show(1);

  blink_enabled_ = blink_enabled;
  // Outside the tree the flag stays up and on_enter_tree starts the tweens. Inside,
  // animations_start lowers it at once, so entering again later starts nothing.
  animations_pending_ = true;
  if (is_inside_tree()) animations_start();
}

void CatFigure::on_enter_tree() {
  if (animations_pending_) animations_start();
}

void CatFigure::animations_start() {
  animations_pending_ = false;
  tail_squash_start();
  tail_sway_start();
  mouth_schedule();
  if (blink_enabled_) get_tree()->call_deferred(this, [this] { blink_schedule(); });
}

void CatFigure::mouth_show(int image) {
  if (!cat_data_) return;
  mouth_image_ = image;
  const std::string& path = image == 3   ? cat_data_->cat_texture_mouth_3
                            : image == 2 ? cat_data_->cat_texture_mouth_2
                                         : cat_data_->cat_texture_mouth_1;
  parts_.mouth->set_texture(textures_.get(path));
}

// The sine runs from -1 to 1 and drives both the body's material and the mouth: at 1 the mouth
// sits 5 units above its point, at -1 5 below. The offset is taken from the cat's point, not the
// current position, so it cannot build up.
void CatFigure::breathe(double seconds) {
  const float b = static_cast<float>(std::sin(kBreathRate * seconds));
  parts_.cat_image->get_material()->set_parameter("breath_value", b);
  if (cat_data_)
    parts_.mouth_center->set_position(cat_data_->cat_mouth_point -
                                      engine::Vec2(0, kBreathMouthLift * b));
}

// The pointer is turned into each eye centre's own space, so the pupils aim separately. Each then
// covers the fraction `follow` of the way left: at 0.25, with a target 8 units off, it moves 2,
// then 1.5.
void CatFigure::pupils_follow(engine::Vec2 pointer_global, float eye_follow_speed, double delta) {
  if (!cat_data_) return;
  const float follow = hat_stack::ease_factor(eye_follow_speed, delta);
  for (auto [centre, pupil] : {std::pair{parts_.left_eye_center, parts_.left_pupil},
                               std::pair{parts_.right_eye_center, parts_.right_pupil}}) {
    const engine::Vec2 target =
        hat_stack::pupil_target(centre->to_local(pointer_global), cat_data_->cat_eye_move);
    const engine::Vec2 now = pupil->get_position();
    pupil->set_position(now + (target - now) * follow);
  }
}

void CatFigure::blink_schedule() {
  // This runs deferred, so the figure may have left the tree since it was queued.
  if (!cat_data_ || !is_inside_tree()) return;
  kill(blink_tween_);
  engine::Tween* tween = create_tween();
  tween->tween_interval(random_between(2.0, 4.0));
  tween->tween_callback([this] {
    blinking_ = true;
    parts_.cat_image->set_texture(textures_.get(cat_data_->cat_texture_blink));
    parts_.left_pupil->hide();
    parts_.right_pupil->hide();
  });
  tween->tween_interval(blink_time_);
  tween->tween_callback([this] {
    blinking_ = false;
    parts_.cat_image->set_texture(textures_.get(cat_data_->cat_texture_normal));
    parts_.left_pupil->show();
    parts_.right_pupil->show();
    // The next blink is scheduled after this tween has let go of its callback.
    get_tree()->call_deferred(this, [this] { blink_schedule(); });
  });
  blink_tween_ = tween;
}

// Waits 10 to 15 seconds, shows picture 1 or 2 at random and queues itself again.
void CatFigure::mouth_schedule() {
  if (!is_inside_tree()) return;
  kill(mouth_tween_);
  engine::Tween* tween = create_tween();
  tween->tween_interval(random_between(10.0, 15.0));
  tween->tween_callback([this] {
    mouth_show(engine::global_rng().randi_range(1, 2) == 1 ? 1 : 2);
    get_tree()->call_deferred(this, [this] { mouth_schedule(); });
  });
  mouth_tween_ = tween;
}

// A cycle takes 8 seconds, 3 to widen and flatten the tail and 5 to let go. It changes the pivot's
// scale alone, so it can run beside the sway, which changes the rotation.
void CatFigure::tail_squash_start() {
  if (!is_inside_tree()) return;
  kill(tail_squash_tween_);
  engine::Tween* tween = create_tween();
  tween->set_loops(0)->set_trans(engine::Trans::SINE)->set_ease(engine::Ease::IN_OUT);
  tween->tween_property(parts_.tail_pivot, &engine::Node2D::get_scale, &engine::Node2D::set_scale,
                        kTailSquash, kTailSquashSeconds);
  tween->tween_property(parts_.tail_pivot, &engine::Node2D::get_scale, &engine::Node2D::set_scale,
                        engine::Vec2(1.0f, 1.0f), kTailReleaseSeconds);
  tail_squash_tween_ = tween;
}

// The targets lie on both sides of the -10 degree rest: `out` between -9 and -5, `back` between
// -15 and -11. Two moves and a pause of 1 to 3 seconds each make a sway of 3 to 9 seconds.
void CatFigure::tail_sway_start() {
  if (!is_inside_tree()) return;
  kill(tail_sway_tween_);
  engine::Tween* tween = create_tween();
  const float out =
      (kTailRestDegrees + static_cast<float>(random_between(1.0, 5.0))) * kDegreesToRadians;
  const float back =
      (kTailRestDegrees - static_cast<float>(random_between(1.0, 5.0))) * kDegreesToRadians;
  tween
      ->tween_property(parts_.tail_pivot, &engine::Node2D::get_rotation,
                       &engine::Node2D::set_rotation, out, random_between(1.0, 3.0))
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::IN_OUT);
  tween
      ->tween_property(parts_.tail_pivot, &engine::Node2D::get_rotation,
                       &engine::Node2D::set_rotation, back, random_between(1.0, 3.0))
      .set_trans(engine::Trans::ELASTIC)
      .set_ease(engine::Ease::OUT);
  tween->tween_interval(random_between(1.0, 3.0));
  // Each sway draws new values.
  tween->tween_callback([this] { get_tree()->call_deferred(this, [this] { tail_sway_start(); }); });
  tail_sway_tween_ = tween;
}
