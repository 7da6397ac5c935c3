/*
 * Runs a pile of hats on a cat: hats fall, land, swing and answer the pointer, and the pile zooms,
 * scrolls and can be petted. hat_add starts a hat in hats_dropping; hat_land moves it to hats and
 * appends the anchor for the next one. After cat_data_set has laid the first anchor, hat i sits on
 * hat_lower_positions[i], and the last entry is where the next hat goes. Cat and hats hang from
 * cat_node, whose scale is the zoom and whose y is the scroll. Tweens write that scale, so a new
 * effect kills the old one first.
 */
#include "views/hat_stack/hat_stack.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/canvas/node_2d.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/pickable_area.h"
#include "engine/canvas/sprite.h"
#include "engine/core/random.h"
#include "engine/gfx/texture_cache.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/scene/tween.h"
#include "media/audio/sound_player.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/content/cat_data.h"
#include "rules/content/hat_data.h"
#include "views/hat_stack/cat_figure.h"
#include "views/hat_stack/stack_layout.h"
#include "views/hats/hat.h"
#include "views/tooltips/tooltips.h"
#include "views/widgets/texture_button_ext.h"

namespace {

using engine::Vec2;

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// Coming in.
constexpr float kEnterDrop = 400.0f;
constexpr double kEnterSeconds = 0.55;
constexpr double kInitialHatGap = 0.25;
constexpr float kHiddenLift = 800.0f;
// A hat's fall.
constexpr double kSwingLookAhead = 0.5;
constexpr float kFallHeight = 300.0f;
constexpr float kFallStartScale = 0.1f;
// Equal to kSwingLookAhead, because hat_add aims a hat at where the swinging pile will be when the
// fall ends. Change the two together.
constexpr double kFallSeconds = 0.5;
constexpr double kFallGrowSeconds = 0.3;
constexpr double kFallTurnSeconds = 0.45;
constexpr double kFallSparksAfter = 0.1;
constexpr int kFallSparks = 16;
constexpr float kDropPitchStep = 0.1f;
constexpr int kSwapSparks = 100;
// Swing, zoom and toggles.
constexpr float kSwingSettleRate = 2.0f;
constexpr double kZoomSeconds = 0.5;
// The swing button shows when the pile has more hats than this, so from the tenth on.
constexpr std::size_t kSwingToggleAfter = 9;
// Petting.
constexpr double kIdleSeconds = 3.0;
constexpr double kJumpUpSeconds = 0.2;
constexpr double kJumpDownSeconds = 0.3;
// Share of the picture's width and height cut from each side of the click shape.
constexpr float kClickShapeInset = 0.15f;

// Reduces a hat to the three values the layout functions need, so they work without nodes.
hat_stack::StackedHat stacked(const Hat& hat) {
  return {hat.lower_pos, hat.upper_pos, hat.stack_angle};
}

void kill(engine::ObjectRef<engine::Tween>& slot) {
  if (engine::Tween* running = slot.get()) running->kill();
  slot = {};
}

// The tweener is returned by reference so that a caller can go on setting it up.
template <class Node>
auto& scale_to(engine::Tween& tween, Node* node, Vec2 scale, double seconds, engine::Trans trans,
               engine::Ease ease) {
  return tween
      .tween_property(node, &engine::Node2D::get_scale, &engine::Node2D::set_scale, scale, seconds)
      .set_trans(trans)
      .set_ease(ease);
}

}  // namespace

// random_hats_ is filled from services_, not from the moved-from parameter, so services_ must be
// declared before it in the class.
HatStack::HatStack(HatStackServices services)
    : engine::Control("HatStack"),
      services_(std::move(services)),
      random_hats_(services_.hat_keys) {
  set_mouse_filter(engine::MouseFilter::PASS);
  // hat_add makes its hats through this function, so replacing it changes what kind of hat is
  // dropped.
  hat_scene = [this] {
    return std::make_unique<Hat>(services_.stage, services_.audio, services_.hats);
  };
  engine::TextureCache& textures = services_.stage.textures();

  parts_.cat_node = add_child(std::make_unique<engine::Node2D>("CatNode"));
  parts_.cat_click_shape =
      parts_.cat_node->add_child(std::make_unique<engine::PickableArea>("CatClickShape"));
  parts_.cat_click_shape->mouse_entered.connect(this, [this] { cat_hovered = true; });
  parts_.cat_click_shape->mouse_exited.connect(this, [this] { cat_hovered = false; });
  parts_.cat_click_shape->input_event.connect(this, [this](const engine::InputEvent& event) {
    const auto* button = event.get_if<engine::MouseButtonEvent>();
    const auto* touch = event.get_if<engine::TouchEvent>();
    // A touch also arrives as the system's mouse press: only the touch counts then.
    if ((button && button->pressed && button->button == engine::MOUSE_BUTTON_LEFT &&
         !button->from_touch) ||
        (touch && touch->pressed && !touch->drag)) {
      cat_pet_start();
    }
  });
  // The hats join cat_node later, in hat_add, and so come after the figure among its children.
  parts_.cat_figure = parts_.cat_node->add_child(std::make_unique<CatFigure>(textures));

  parts_.zoom_toggle = add_child(std::make_unique<TextureButtonExt>(services_.audio, "ZoomToggle"));
  parts_.zoom_toggle->set_texture(engine::BaseButton::DrawMode::NORMAL, textures.get(kZoomInIcon));
  parts_.zoom_toggle->pressed.connect(this, [this] { stack_zoom_toggle(); });
  // Both buttons start hidden; process shows them once the pile is big enough to need them.
  parts_.zoom_toggle->hide();
  parts_.swing_toggle =
      add_child(std::make_unique<TextureButtonExt>(services_.audio, "SwingToggle"));
  parts_.swing_toggle->set_texture(engine::BaseButton::DrawMode::NORMAL,
                                   textures.get(kSwingOnIcon));
  parts_.swing_toggle->pressed.connect(this, [this] { stack_swing_toggle(); });
  parts_.swing_toggle->hide();

  for (const char* path : kMeowSounds) meows_.push_back(sound_player_make(services_.audio, path));
  resized.connect(this, [this] { resize(); });
}

HatStack::~HatStack() = default;

// These three return null when no such tween is held.
engine::Tween* HatStack::zoom_tween() const {
  return zoom_tween_.get();
}
engine::Tween* HatStack::enter_tween() const {
  return enter_tween_.get();
}
engine::Tween* HatStack::pet_tween() const {
  return pet_tween_.get();
}

void HatStack::on_ready() {
  // resize works out stack_target_pos, so it has to run before the cat is placed there. A cat
  // hidden before this point keeps its place above the view.
  resize();
  if (!cat_hidden) parts_.cat_node->set_position(stack_target_pos);
}

// The cat's origin belongs at the middle of the bottom edge. Only x is applied here: y may be
// scrolled, hidden or still moving in, and process eases it to the new height.
void HatStack::resize() {
  const Vec2 size = get_size();
  stack_target_pos = {size.x * 0.5f, size.y};
  parts_.cat_node->set_position({stack_target_pos.x, parts_.cat_node->get_position().y});
  parts_.zoom_toggle->set_position({20.0f, 20.0f});
  parts_.swing_toggle->set_position({20.0f, 100.0f});
}

// --- The cat ---

void HatStack::cat_data_set(const CatData* new_cat_data) {
  // This belongs before the first hat: it appends the anchor that hat sits on and restarts the
  // total height at the cat's own, to which hat_add adds. Null changes nothing. The pointer is
  // kept, so the data must outlive its use here.
  if (!new_cat_data) return;
  cat_data = new_cat_data;
  parts_.cat_figure->cat_data_set(*cat_data, blink_enabled, blink_time);
  hat_lower_positions.push_back(cat_data->cat_position_top);
  stack_total_height = cat_data->cat_height;

  // The cat answers the pointer over its body picture, a little inside its edges.
  const Vec2 size = parts_.cat_figure->parts().cat_image->get_texture().size();
  // Half of the picture less 15% leaves 35% to each side of the centre: a picture 200 wide answers
  // over the middle 140.
  const Vec2 half = size * (0.5f - kClickShapeInset);
  const Vec2 c = cat_data->cat_position_bottom;
  for (const engine::CollisionPolygon* old : parts_.cat_click_shape->get_collision_polygons())
    parts_.cat_click_shape->remove_child(const_cast<engine::CollisionPolygon*>(old));
  parts_.cat_click_shape->add_child(std::make_unique<engine::CollisionPolygon>(
      std::vector<Vec2>{c + Vec2(-half.x, -half.y), c + Vec2(half.x, -half.y),
                        c + Vec2(half.x, half.y), c + Vec2(-half.x, half.y)}));
}

void HatStack::hats_initial_drop_set(const std::vector<std::shared_ptr<HatData>>& hat_data_list) {
  resize();
  cat_hidden = false;
  // Killing an earlier entrance also cancels the hats it had still to drop.
  kill(enter_tween_);
  parts_.cat_node->set_position(stack_target_pos + Vec2(0.0f, kEnterDrop));
  parts_.cat_node->set_scale({2.0f, 0.0f});
  engine::Tween* tween = is_inside_tree() ? create_tween() : nullptr;
  // Without a tree there are no tweens, so the end state is set at once and the hats are added in
  // the same order.
  if (!tween) {
    parts_.cat_node->set_position(stack_target_pos);
    parts_.cat_node->set_scale({1.0f, 1.0f});
    for (const auto& hat_data : hat_data_list) hat_add(hat_data);
    return;
  }
  tween
      ->tween_property(parts_.cat_node, &engine::Node2D::get_position,
                       &engine::Node2D::set_position, stack_target_pos, kEnterSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // Joins the scaling to the move; the hat gaps added below still come one after another.
  tween->parallel();
  scale_to(*tween, parts_.cat_node, {1.0f, 1.0f}, kEnterSeconds, engine::Trans::BACK,
           engine::Ease::OUT);
  for (const auto& hat_data : hat_data_list) {
    tween->tween_interval(kInitialHatGap);
    // The shared pointer is captured by value, which keeps the hat's data alive until its turn.
    tween->tween_callback([this, hat_data] { hat_add(hat_data); });
  }
  enter_tween_ = tween;
}

void HatStack::cat_hide() {
  cat_hidden = true;
  // The entrance would otherwise go on moving the cat, and drop its remaining hats, after it was
  // hidden.
  kill(enter_tween_);
  parts_.cat_node->set_position(stack_target_pos - Vec2(0.0f, kHiddenLift));
}

// --- Hats ---

void HatStack::hat_add(std::shared_ptr<HatData> hat_data) {
  // Hat data may be null, as when a lookup finds nothing; then no hat is made and the height stays
  // as it is.
  if (!hat_data) return;
  std::unique_ptr<Hat> made = hat_scene();
  made->my_scale = {Hat::stack_scale, Hat::stack_scale};
  Hat* hat = parts_.cat_node->add_child(std::move(made));
  hat->hat_data_set(std::move(hat_data));
  // The first hat of a pile rests straight.
  hat->stack(hat_random_angle && (!hats.empty() || !hats_dropping.empty()));
  // The hat joins the falling ones before its target is worked out, so that it is the last entry
  // of the pile built below.
  hats_dropping.push_back(hat);

  const Vec2 base = hat_lower_positions.empty() ? Vec2() : hat_lower_positions.front();
  hat_stack::Placement target;
  if (stack_swing) {
    // Where it will be once it has fallen: the swing half a second on.
    std::vector<hat_stack::StackedHat> pile;
    // Landed hats come first, then the falling ones in the order they were added, which is the
    // order they will rest in from the bottom up.
    for (const Hat* h : hats) pile.push_back(stacked(*h));
    for (const Hat* h : hats_dropping) pile.push_back(stacked(*h));
    const float phase =
        hat_stack::swing_phase(hat_rotation_timer, hat_rotation_period, kSwingLookAhead);
    // The walk places the whole pile from the cat's anchor upwards at the later phase; its last
    // placement is the new hat's.
    target = hat_stack::walk_from(base, pile, hat_rotation_degrees, phase).back();
  } else {
    const Vec2 top = hat_lower_positions.empty() ? base : hat_lower_positions.back();
    // A still pile needs no walk: the hat goes straight onto the topmost anchor.
    target = hat_stack::place_on(top, stacked(*hat), hat->stack_angle);
  }

  // It falls from 300 screen pixels above, turned well past its angle and tiny.
  const float zoom = std::max(parts_.cat_node->get_scale().y, 0.01f);
  // The height is divided by the zoom because the hat lives in the scaled cat_node: at zoom 0.5 it
  // starts 600 units up, which shows as 300. The floor of 0.01 avoids a division by zero while the
  // entrance has the cat at no height.
  hat->set_position(target.position - Vec2(0.0f, kFallHeight / zoom));
  hat->set_rotation(target.angle +
                    static_cast<float>(engine::global_rng().randf_range(90.0, 120.0)) *
                        kDegreesToRadians);
  hat->set_scale({kFallStartScale, kFallStartScale});
  hat->sounds().add->set_pitch_scale(hat_drop_pitch);
  hat->sounds().add->play();
  // Each hat sounds a little higher than the one before: from 1.0, three hats play at 1.0, 1.1 and
  // 1.2.
  hat_drop_pitch += kDropPitchStep;

  if (engine::Tween* fall = is_inside_tree() ? hat->create_tween() : nullptr) {
    // The steps run side by side, so the tween lasts as long as its longest one, the 0.5 second
    // fall, and the sparks come 0.1 seconds after the start.
    fall->set_parallel();
    fall->tween_property(hat, &Hat::get_position, &Hat::set_position, target.position, kFallSeconds)
        .set_trans(engine::Trans::CUBIC)
        .set_ease(engine::Ease::IN);
    scale_to(*fall, hat, {Hat::stack_scale, Hat::stack_scale}, kFallGrowSeconds,
             engine::Trans::BACK, engine::Ease::OUT);
    fall->tween_property(hat, &Hat::get_rotation, &Hat::set_rotation, target.angle,
                         kFallTurnSeconds)
        .set_trans(engine::Trans::BACK)
        .set_ease(engine::Ease::OUT);
    fall->tween_callback([hat] { hat->particles_burst(kFallSparks); }).set_delay(kFallSparksAfter);
    // Landing waits for the whole tween, so until then the hat takes no part in the swing, the
    // hover or a jump.
    fall->finished.connect(this, [this, hat] { hat_land(hat); });
  } else {
    hat->set_position(target.position);
    hat->set_rotation(target.angle);
    hat->set_scale({Hat::stack_scale, Hat::stack_scale});
    // hat_land alone moves a hat into the pile, so it must also run when there is no fall to
    // finish.
    hat_land(hat);
  }

  // y grows downwards, so lower minus upper is the hat's height: 40 and -30 give 70. It counts
  // from the start of the fall, so the zoom makes room before the hat lands.
  stack_total_height += hat->lower_pos.y - hat->upper_pos.y;
  if (scale_enabled) {
    const float view_height = get_size().y;
    // True when the pile would not fit even at the smallest zoom. With a view of 1000, a height of
    // 2500 and min_scale 0.5, the fit would be 0.4, so the offset becomes 2500 * 0.5 - 1000 = 250.
    // That lowers the cat by 250 and brings the top of the pile to the top of the view.
    if (!stack_zooming_out && view_height / stack_total_height < min_scale) {
      stack_target_scroll_offset_y = stack_total_height * min_scale - view_height;
    }
    zoom_update();
  }
}

// Moves a hat from the falling list to the pile. Its index is the size of hats before it is added,
// the same index swing_step will use for it, so the angle carries on without a jump. Only the next
// anchor is taken from the placement; the hat itself stays where its fall ended.
void HatStack::hat_land(Hat* hat) {
  hat->sounds().drop->play();
  std::erase(hats_dropping, hat);
  const float angle =
      stack_swing ? hat_stack::swing_angle(
                        hat->stack_angle, hat_rotation_degrees, static_cast<int>(hats.size()),
                        hat_stack::swing_phase(hat_rotation_timer, hat_rotation_period))
                  : hat->stack_angle;
  const Vec2 top = hat_lower_positions.empty() ? Vec2() : hat_lower_positions.back();
  hat_lower_positions.push_back(hat_stack::place_on(top, stacked(*hat), angle).next_anchor);
  hats.push_back(hat);
}

void HatStack::hat_swap_visual(const std::shared_ptr<HatData>& old_hat_data,
                               const std::shared_ptr<HatData>& new_hat_data) {
  for (Hat* hat : hats) {
    // Compared by pointer, so hats sharing this very HatData object change, and another object
    // with equal contents does not match.
    if (hat->hat_data != old_hat_data) continue;
    hat->hat_data_set(new_hat_data);
    hat->stack(true);
    hat->particles_burst(kSwapSparks);
  }
}

// --- Every frame ---

void HatStack::process(double delta) {
  // Set every frame, so hover_enabled can be switched at any time without a call.
  set_mouse_filter(hover_enabled ? engine::MouseFilter::PASS : engine::MouseFilter::STOP);
  if (!cat_data) return;
  seconds_running_ += delta;
  swing_step(delta);
  // A hidden cat must stay above the view, and a pet effect must not be disturbed, so looking and
  // scrolling wait for both.
  if (!cat_hidden && !jump_in_progress) {
    if (pointer_known_) parts_.cat_figure->pupils_follow(pointer_, eye_follow_speed, delta);
    Vec2 position = parts_.cat_node->get_position();
    // The cat's origin rests on the bottom edge; a positive offset pushes it below, which brings
    // higher hats into view. Covering a share of the way left on each frame makes the scroll
    // glide.
    const float target_y = get_size().y + stack_target_scroll_offset_y;
    position.y += (target_y - position.y) * hat_stack::ease_factor(stack_move_speed, delta);
    parts_.cat_node->set_position(position);
  }
  parts_.cat_figure->breathe(seconds_running_);
  if (hover_enabled) {
    parts_.swing_toggle->set_visible(hats.size() > kSwingToggleAfter);
    // Once shown, this button stays, so that after zooming out, when the pile may no longer
    // scroll, the way back is still there.
    if (!zoom_toggle_shown_ && scale_enabled && can_scroll()) {
      zoom_toggle_shown_ = true;
      parts_.zoom_toggle->show();
    }
    hover_step();
  }
}

// Rebuilds the pile from the bottom up. Each pass reads the anchor that the pass before it wrote,
// so the order matters and a lean low down carries every hat above along.
void HatStack::swing_step(double delta) {
  float phase = 0.0f;
  if (stack_swing) {
    hat_rotation_timer += delta;
    phase = hat_stack::swing_phase(hat_rotation_timer, hat_rotation_period);
  }
  // With the swing off, each hat turns a share of the way back to its resting angle on each frame
  // instead of snapping to it.
  const float settle = hat_stack::ease_factor(kSwingSettleRate, delta);
  // The bottom hat stays where it landed; the ones above hang from it.
  for (std::size_t i = 1; i < hats.size() && i + 1 < hat_lower_positions.size(); ++i) {
    Hat* hat = hats[i];
    const float angle =
        stack_swing ? hat_stack::swing_angle(hat->stack_angle, hat_rotation_degrees,
                                             static_cast<int>(i), phase)
                    : hat->get_rotation() + (hat->stack_angle - hat->get_rotation()) * settle;
    const hat_stack::Placement placed =
        hat_stack::place_on(hat_lower_positions[i], stacked(*hat), angle);
    hat->set_rotation(angle);
    hat->set_position(placed.position);
    hat_lower_positions[i + 1] = placed.next_anchor;
  }
}

// Picks at most one hat to count as hovered, from the hats' own flags or, in focus mode, from the
// focus index. hat_hover remembers the last choice, so hover_on and hover_off run only when it
// changes.
void HatStack::hover_step() {
  hat_stack::HoverInputs in;
  in.focus_mode = services_.input_ext && services_.input_ext->gui_focus();
  in.focusing = hat_focusing;
  in.focus_index = hat_focus_i;
  // Filled in pile order, so the index that comes back can be used on hats directly.
  for (const Hat* hat : hats) in.hovering.push_back(hat->hovering);
  const std::optional<int> index = hat_stack::hovered_hat(in);
  Hat* now = index ? hats[static_cast<std::size_t>(*index)] : nullptr;
  // The focused hat need not be under the pointer, so its flag is raised here.
  if (now && in.focus_mode) now->hovering = true;

  // Clearing them all before enabling the chosen one leaves at most one tooltip on.
  for (Hat* hat : hats) hat->tooltips->enabled = false;
  if (now != hat_hover) {
    if (Hat* old = hat_hover) {
      // A hat still under the pointer stays hovered by it: it shows again once the hats
      // above it let go.
      const bool under_pointer = old->hovering && !in.focus_mode;
      old->hover_off();
      old->hovering = under_pointer;
    }
    if (now) now->hover_on();
    hat_hover = now;
  }
  if (now) now->tooltips->enabled = true;
}

// --- Zoom, scroll and the toggles ---

float HatStack::target_zoom() const {
  return hat_stack::target_zoom(
      {scale_enabled, stack_zooming_out, get_size().y, stack_total_height, min_scale});
}

bool HatStack::can_scroll() const {
  return hat_stack::can_scroll(
      {scale_enabled, stack_zooming_out, get_size().y, stack_total_height, min_scale});
}

// Restarts the zoom towards the value that fits the present height. It shares its slot with
// fx_idle, so a running idle effect ends here; both write the same scale.
void HatStack::zoom_update() {
  kill(zoom_tween_);
  const float zoom = target_zoom();
  engine::Tween* tween = is_inside_tree() ? create_tween() : nullptr;
  if (!tween) {
    parts_.cat_node->set_scale({zoom, zoom});
    return;
  }
  scale_to(*tween, parts_.cat_node, {zoom, zoom}, kZoomSeconds, engine::Trans::QUAD,
           engine::Ease::OUT);
  zoom_tween_ = tween;
}

// Moves only the target, kept within the limits of the pile; process brings the cat there over the
// next frames.
void HatStack::scroll_by(float delta) {
  stack_target_scroll_offset_y = hat_stack::scroll_clamp(
      stack_target_scroll_offset_y + delta,
      {scale_enabled, stack_zooming_out, get_size().y, stack_total_height, min_scale});
}

void HatStack::stack_zoom_toggle() {
  stack_zooming_out = !stack_zooming_out;
  // Zoomed out, the pile is not scrolled, so the cat goes back to the bottom edge.
  if (stack_zooming_out) stack_target_scroll_offset_y = 0.0f;
  parts_.zoom_toggle->set_texture(
      engine::BaseButton::DrawMode::NORMAL,
      services_.stage.textures().get(stack_zooming_out ? kZoomOutIcon : kZoomInIcon));
  zoom_update();
}

void HatStack::stack_swing_toggle() {
  stack_swing = !stack_swing;
  // The swing begins its cycle afresh. Switching it off needs no reset, as swing_step then eases
  // the hats to rest.
  if (stack_swing) hat_rotation_timer = 0.0;
  parts_.swing_toggle->set_texture(
      engine::BaseButton::DrawMode::NORMAL,
      services_.stage.textures().get(stack_swing ? kSwingOnIcon : kSwingOffIcon));
}

// --- Petting ---

void HatStack::fx_idle() {
  // The idle breathing takes over the zoom's slot: 3 seconds to stretch and 3 to return, repeated.
  // The zoom is read once at the start, so a change of zoom has to replace this tween.
  kill(zoom_tween_);
  engine::Tween* tween = is_inside_tree() ? create_tween() : nullptr;
  if (!tween) return;
  const float zoom = target_zoom();
  tween->set_loops(0);
  scale_to(*tween, parts_.cat_node, Vec2(0.95f, 1.05f) * zoom, kIdleSeconds, engine::Trans::SINE,
           engine::Ease::OUT);
  scale_to(*tween, parts_.cat_node, Vec2(1.0f, 1.0f) * zoom, kIdleSeconds, engine::Trans::SINE,
           engine::Ease::OUT);
  zoom_tween_ = tween;
}

// Picks a stretch or a jump with equal chance. A press during a running effect is ignored.
void HatStack::cat_pet_start() {
  if (jump_in_progress || !cat_data || !is_inside_tree()) return;
  if (engine::global_rng().randi_range(0, 1) == 0) {
    fx_stretch();
  } else {
    fx_jump();
  }
}

// Common start of both effects. The flag holds back further pets and the scrolling in process
// until pet_end lowers it, so whoever calls this must see that pet_end follows.
void HatStack::pet_begin(int meow_n) {
  jump_in_progress = true;
  kill(zoom_tween_);
  kill(pet_tween_);
  const float zoom = target_zoom();
  // The killed tween may have stopped halfway, so the scale is set to the full zoom before the
  // effect starts from it.
  parts_.cat_node->set_scale({zoom, zoom});
  meow(meow_n).play();
  parts_.cat_figure->mouth_show(3);
}

void HatStack::fx_stretch() {
  if (!cat_data || !is_inside_tree()) return;
  pet_begin(cat_data->key == "grumpy" ? 3 : 2);
  const float zoom = target_zoom();
  engine::Tween* tween = create_tween();
  // The stretch lasts 1.0 + 0.25 + 0.3 = 1.55 seconds. The shapes are multiplied by the zoom, so a
  // small pile stays small.
  scale_to(*tween, parts_.cat_node, Vec2(0.9f, 1.1f) * zoom, 1.0, engine::Trans::BACK,
           engine::Ease::OUT);
  scale_to(*tween, parts_.cat_node, Vec2(1.05f, 0.9f) * zoom, 0.25, engine::Trans::BACK,
           engine::Ease::IN);
  scale_to(*tween, parts_.cat_node, Vec2(1.0f, 1.0f) * zoom, 0.3, engine::Trans::SINE,
           engine::Ease::OUT);
  tween->finished.connect(this, [this] { pet_end(); });
  pet_tween_ = tween;
}

// The cat squashes, stretches and settles in 0.6 seconds while each landed hat hops by itself for
// 0.5. Hats still falling are left alone.
void HatStack::fx_jump() {
  if (!cat_data || !is_inside_tree()) return;
  pet_begin(1);
  const float zoom = target_zoom();
  engine::Tween* tween = create_tween();
  tween->set_trans(engine::Trans::BACK)->set_ease(engine::Ease::OUT);
  scale_to(*tween, parts_.cat_node, Vec2(1.08f, 0.88f) * zoom, 0.1, engine::Trans::BACK,
           engine::Ease::OUT);
  scale_to(*tween, parts_.cat_node, Vec2(0.82f, 1.1f) * zoom, 0.2, engine::Trans::BACK,
           engine::Ease::OUT);
  scale_to(*tween, parts_.cat_node, Vec2(1.0f, 1.0f) * zoom, 0.3, engine::Trans::BACK,
           engine::Ease::OUT);
  pet_tween_ = tween;
  if (hats.empty()) {
    // With no hats there is no hop to report the end, so the cat's own tween does.
    tween->finished.connect(this, [this] { pet_end(); });
    return;
  }
  for (std::size_t i = 0; i < hats.size(); ++i) {
    Hat* hat = hats[i];
    // Up is negative y, and the height of the hop depends on the hat's place in the pile. The
    // relative moves `lift` and `-lift` cancel out.
    const Vec2 lift(0.0f, -hat_stack::jump_height(static_cast<int>(i)));
    engine::Tween* jump = hat->create_tween();
    jump->tween_property(hat, &Hat::get_position, &Hat::set_position, lift, kJumpUpSeconds)
        .as_relative()
        .set_trans(engine::Trans::BOUNCE)
        .set_ease(engine::Ease::OUT);
    jump->tween_property(hat, &Hat::get_position, &Hat::set_position, -lift, kJumpDownSeconds)
        .as_relative()
        .set_trans(engine::Trans::CUBIC)
        .set_ease(engine::Ease::IN);
    if (i == 0) jump->tween_callback([hat] { hat->sounds().drop->play(); });
    // One hat alone may report the end, or pet_end would run once for each. It comes 0.1 seconds
    // before the cat's tween is done, so a new pet can find pet_tween_ still running, which
    // pet_begin then kills.
    if (i + 1 == hats.size()) jump->finished.connect(this, [this] { pet_end(); });
  }
}

// The flag goes down first, so a listener of cat_pet finds the stack ready for another effect.
void HatStack::pet_end() {
  jump_in_progress = false;
  if (services_.unlock_event) services_.unlock_event(UnlockEvent::CAT_PET);
  parts_.cat_figure->mouth_show(1);
  if (cat_data) cat_pet.emit(*cat_data);
}

// --- Input ---

void HatStack::gui_input(const engine::InputEvent& event) {
  // A pile that cannot scroll leaves the event unaccepted, and the cat's click shape answers
  // presses itself.
  if (!hover_enabled || !scale_enabled || !can_scroll()) return;
  const auto* button = event.get_if<engine::MouseButtonEvent>();
  if (!button || !button->pressed) return;
  // While the pile scrolls, the stack keeps every press for itself.
  if (button->button == engine::MOUSE_BUTTON_WHEEL_UP) {
    scroll_by(-stack_scroll_delta);
  } else if (button->button == engine::MOUSE_BUTTON_WHEEL_DOWN) {
    scroll_by(stack_scroll_delta);
  } else if (button->button == engine::MOUSE_BUTTON_LEFT && cat_hovered) {
    // The press is accepted below and goes no further, so a press on the cat is passed on from
    // here.
    cat_pet_start();
  }
  accept_event();
}

// Remembers the pointer for the pupils, which do not follow anything until the first motion
// arrives, and gives focus events their turn.
void HatStack::input(const engine::InputEvent& event) {
  if (const auto* motion = event.get_if<engine::MouseMotionEvent>()) {
    pointer_ = {motion->position.x, motion->position.y};
    pointer_known_ = true;
  }
  if (focus_input(event)) {
    event.set_handled();
    // The event is marked handled, so input_ext is given it directly to notice a change of device.
    if (services_.input_ext && !services_.input_ext->disabled())
      services_.input_ext->input_device_detect_change(event);
  }
}

// Returns whether the event was used. Releases of the four directions count too, and ui_left is
// used up without moving anything, so neither reaches other controls while the hats have the
// focus.
bool HatStack::focus_input(const engine::InputEvent& event) {
  if (!hat_focusing || !hover_enabled) return false;
  const engine::Input& input = services_.stage.input();
  // The focus stays between 0, the bottom hat, and the top one: with five hats, 0 to 4. An empty
  // pile gives 0.
  const int top = std::max(static_cast<int>(hats.size()) - 1, 0);
  if (input.event_is_action(event, "ui_up")) {
    if (event.is_pressed()) hat_focus_i = std::min(hat_focus_i + 1, top);
  } else if (input.event_is_action(event, "ui_down")) {
    if (event.is_pressed()) hat_focus_i = std::max(hat_focus_i - 1, 0);
  } else if (input.event_is_action(event, "ui_right")) {
    if (event.is_pressed()) {
      // Focus is given up before the signal, so a listener may call focus_take at once.
      hat_focusing = false;
      focus_give.emit("ui_right");
    }
  } else if (!input.event_is_action(event, "ui_left")) {
    return false;
  }
  return true;
}

// hat_focus_i is kept, so the focus returns to the hat it left.
void HatStack::focus_take() {
  hat_focusing = true;
}

void HatStack::unhandled_input(const engine::InputEvent& event) {
  // The developers' key: one more random hat on the shown pile; the run does not change.
  const auto* key = event.get_if<engine::KeyEvent>();
  // Key repeats are skipped, so holding the key down drops one hat.
  if (!key || !key->pressed || key->echo || key->keycode != engine::KEY_0) return;
  if (!cat_data || !is_visible_in_tree()) return;
  const std::string hat_key = random_hats_.next(engine::global_rng());
  if (!hat_key.empty() && services_.hat_from_key) hat_add(services_.hat_from_key(hat_key));
}
