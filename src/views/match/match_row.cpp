/*
 * Shows match views side by side in a panel that widens with each one up to a limit and scrolls
 * beyond it. The panel, its shadow and the views lie on the picture's nested canvas, so one
 * material tilts them all. Adding a view starts the widening and, a little later, a scroll to the
 * newest view. Adding and the round start share size_tween_ and each kills what the other left
 * running, while scrolling has its own tween. Code that resizes the panel must call scroll_layout
 * afterwards. Each frame process eases the tilt towards the pointer and lets the shadow follow.
 */
#include "views/match/match_row.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/sub_viewport_container.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/material.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "views/match/match_view.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

constexpr float kPad = 20.0f;         // the inner panel's margin around the views
constexpr float kPadButtons = 40.0f;  // with the scroll buttons
constexpr float kViewLeft = 5.0f;     // the first view in the scroll area
constexpr float kViewTop = 10.0f;
constexpr float kScrollMargin = 10.0f;
constexpr double kScrollSeconds = 0.25;
constexpr double kSizeSeconds = 0.8;
constexpr double kScrollAfterAdd = 0.2;
constexpr int kTutorialZ = 101;
constexpr float kOpeningTop = -200.0f;
// The y of the panel's bottom edge at rest: with a height of 160 its top lies at 40.
constexpr float kOpeningRest = 200.0f;
constexpr engine::Vec2 kOpeningSize{200.0f, 160.0f};
constexpr float kCardsTargetStep = 80.0f;
constexpr engine::Vec2 kButtonSize{34.0f, 110.0f};
constexpr engine::Vec2 kShadowDrop{0.0f, 10.0f};  // the shadow's rest under the panel
constexpr const char* kDirectionActions[] = {"ui_up", "ui_down", "ui_left", "ui_right"};

}  // namespace

MatchRow::MatchRow(Stage& stage, engine::AudioServer& /*audio*/)
    : Control("MatchRow"),
      material_(std::make_shared<engine::Material>(engine::Material::Effect::TILT)) {
  set_size(kSize);
  // The picture takes the pointer, and only over the panel; the row itself never does.
  set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.picture = add_child(std::make_unique<engine::SubViewportContainer>("Picture"));
  parts_.picture->set_size(kSize);
  parts_.picture->sub_viewport().set_size(kSize);
  parts_.picture->set_material(material_);
  parts_.picture->input_filter = [this](const engine::InputEvent& event) { return lets_in(event); };
  // The position arrives in the picture's coordinates and is kept in the row's. The nested
  // viewport has the row's size too, which lets process compare it with the panel's rectangle.
  parts_.picture->pointer_seen.connect(this, [this](engine::Vec2 local) {
    pointer_set(parts_.picture->get_transform().xform(local));
  });

  // The shadow lies under the panel on the nested canvas, so that it tilts with it.
  parts_.shadow =
      parts_.picture->sub_viewport().add_child(std::make_unique<engine::Panel>("Shadow"));
  parts_.shadow->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.shadow->style().bg_color = engine::Color::from_rgba8(0x0d, 0x08, 0x14, 0x70);
  parts_.shadow->style().corner_radius = {22, 22, 22, 22};
  shadow_node = parts_.shadow;

  parts_.inner = parts_.picture->sub_viewport().add_child(std::make_unique<engine::Panel>("Inner"));
  parts_.picture->set_pointer_area(parts_.inner);
  // PASS here and on the scroll area and content, so that these controls do not hide hats from the
  // pointer.
  parts_.inner->set_mouse_filter(engine::MouseFilter::PASS);
  parts_.inner->style().bg_color = engine::Color::from_rgba8(0x1d, 0x14, 0x2a, 0xd0);
  parts_.inner->style().corner_radius = {22, 22, 22, 22};
  parts_.inner->style().border_color = engine::Color::from_rgba8(0x0d, 0x08, 0x14);
  parts_.inner->style().set_border_width_all(4.0f);
  parts_.inner->set_size(kOpeningSize);
  parts_.inner->set_pivot_offset(kOpeningSize * 0.5f);
  parts_.inner->set_position({(kSize.x - kOpeningSize.x) / 2.0f, kOpeningRest - kOpeningSize.y});

  parts_.scroll = parts_.inner->add_child(std::make_unique<engine::Control>("Scroll"));
  parts_.scroll->set_mouse_filter(engine::MouseFilter::PASS);
  parts_.content = parts_.scroll->add_child(std::make_unique<engine::Control>("Content"));
  parts_.content->set_mouse_filter(engine::MouseFilter::PASS);
  parts_.scroll_left = button_make(stage, "ScrollLeft", "<");
  parts_.scroll_right = button_make(stage, "ScrollRight", ">");
  parts_.scroll_left->pressed.connect(this, [this] { scroll_left(); });
  parts_.scroll_right->pressed.connect(this, [this] { scroll_right(); });
  // Needs the scroll area and both buttons, so it comes after they are made.
  scroll_layout();
}

MatchRow::~MatchRow() = default;

engine::Button* MatchRow::button_make(Stage& stage, const char* name, const char* text) {
  auto* button = parts_.inner->add_child(std::make_unique<engine::Button>());
  button->set_name(name);
  button->set_size(kButtonSize);
  // Pointer only: the room scrolls the row for keys and pads, and a focus kept on the row's
  // nested canvas would take the accept meant for the board.
  button->set_focus_mode(engine::FocusMode::NONE);
  engine::StyleBox look;
  look.bg_color = engine::Color::from_rgba8(0xff, 0x69, 0xb4);
  look.corner_radius = {10, 10, 10, 10};
  button->set_style(engine::BaseButton::DrawMode::NORMAL, look);
  auto* label = button->add_child(std::make_unique<RichTextLabelCustomFX>(stage.text_services()));
  label->set_font_size(32);
  label->set_outline(6, engine::BLACK);
  label->set_position({0.0f, 30.0f});
  label->set_size({kButtonSize.x, 50.0f});
  // Otherwise the label, which covers part of the button, could take the press.
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  label->set_text(std::string("[center]") + text + "[/center]");
  // Hidden until match_view_add counts more views than fit.
  button->hide();
  return button;
}

// --- Adding and scrolling ---

float MatchRow::inner_width_target() const {
  // The width the panel is heading for, which may differ from its present one while a tween runs.
  // Past match_view_max_show views it stops growing, and the padding goes from 20 to 40 a side to
  // make room for the buttons.
  const int count = static_cast<int>(views_.size());
  if (count > match_view_max_show) return 2 * kPadButtons + kViewStride * match_view_max_show;
  return 2 * kPad + kViewStride * count;
}

// The content node takes ownership; views_ and the returned pointer only refer to the view.
MatchView* MatchRow::match_view_add(std::unique_ptr<MatchView> view) {
  MatchView* added = parts_.content->add_child(std::move(view));
  // Uses the count before push_back, so the first view lands at x 5 and each later one a stride
  // further right.
  added->set_position({kViewLeft + kViewStride * static_cast<float>(views_.size()), kViewTop});
  views_.push_back(added);
  const bool buttons = static_cast<int>(views_.size()) > match_view_max_show;
  parts_.scroll_left->set_visible(buttons);
  parts_.scroll_right->set_visible(buttons);

  const float width = inner_width_target();
  // Two live tweens would both write the panel's width and position. The kill also drops the old
  // tween's pending scroll, which the new one replaces.
  if (engine::Tween* running = size_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  // With no tween to be had, the final size, place and scroll are set at once.
  if (!tween) {
    parts_.inner->set_size({width, parts_.inner->get_size().y});
    parts_.inner->set_position({(get_size().x - width) / 2.0f, parts_.inner->get_position().y});
    scroll_layout();
    scroll_to_rightmost_i(static_cast<int>(views_.size()) - 1);
    return added;
  }
  engine::Panel* inner = parts_.inner;
  // Everything below starts together: the scroll begins after 0.2 seconds, while the panel goes on
  // widening until 0.8.
  tween->set_parallel(true);
  tween
      ->tween_method<float>(
          [this, inner](float w) {
            inner->set_size({w, inner->get_size().y});
            scroll_layout();
          },
          inner->get_size().x, width, kSizeSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // The same curve and duration as the width, so a centred panel stays centred all the way, even
  // while the BACK curve overshoots.
  tween
      ->tween_method<float>(
          [inner](float x) {
            inner->set_position({x, inner->get_position().y});
          },
          inner->get_position().x, (get_size().x - width) / 2.0f, kSizeSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // Counts the views when it fires, not when it was set up.
  tween->tween_callback([this] { scroll_to_rightmost_i(static_cast<int>(views_.size()) - 1); })
      .set_delay(kScrollAfterAdd);
  size_tween_ = tween;
  return added;
}

void MatchRow::scroll_layout() {
  const bool buttons = static_cast<int>(views_.size()) > match_view_max_show;
  const float pad = buttons ? kPadButtons : kPad;
  const engine::Vec2 inner = parts_.inner->get_size();
  parts_.scroll->set_position({pad, 0.0f});
  // The clamp keeps the width from going negative when the panel is narrower than its padding.
  parts_.scroll->set_size({std::max(inner.x - 2 * pad, 0.0f), inner.y});
  const float button_top = (inner.y - kButtonSize.y) / 2.0f;
  // A button 34 wide in a pad of 40 leaves 3 on either side; in a panel 160 high its top is at 25.
  parts_.scroll_left->set_position({(kPadButtons - kButtonSize.x) / 2.0f, button_top});
  parts_.scroll_right->set_position(
      {inner.x - kPadButtons + (kPadButtons - kButtonSize.x) / 2.0f, button_top});
}

void MatchRow::scroll_offset_set(float offset) {
  scroll_offset = offset;
  // Content moves against the offset: a larger offset shows views further to the right.
  parts_.content->set_position({-offset, 0.0f});
}

// Makes view `i` the leftmost in the window. The index is clamped so that the window stays full,
// and an unchanged index returns early, so pressing a button at either end starts no new tween.
void MatchRow::scroll_to_leftmost_i(int i) {
  const int count = static_cast<int>(views_.size());
  if (count < match_view_max_show) return;
  i = std::clamp(i, 0, count - match_view_max_show);
  if (i == scroll_leftmost_i) return;
  float target = 0.0f;
  // Going left, the new first view is aligned with the left edge; going right, the new last view
  // with the right edge, each with a margin of 10. Back at the first view, which lies at x 5, the
  // offset is therefore -5, not 0.
  if (i < scroll_leftmost_i) {
    target = views_[static_cast<std::size_t>(i)]->get_position().x - kScrollMargin;
  } else {
    const MatchView& last = *views_[static_cast<std::size_t>(i + match_view_max_show - 1)];
    // Measured against the final width, because the panel may still be widening when the scroll
    // starts.
    target = last.get_position().x + last.get_size().x + kScrollMargin -
             (inner_width_target() - 2 * kPadButtons);
  }
  scroll_leftmost_i = i;
  // Whole offsets, here and during the move, keep the content on whole pixels.
  target = std::round(target);
  if (engine::Tween* running = scroll_tween_.get()) running->kill();
  // Views coming into the window are shown before the move, while those leaving only fade their
  // payout effect and stay visible until it ends.
  for (int j = 0; j < count; ++j) {
    MatchView& view = *views_[static_cast<std::size_t>(j)];
    view.in_view = j >= i && j < i + match_view_max_show;
    view.fx_payout_alpha(view.in_view ? 1.0f : 0.0f);
    if (view.in_view) view.show();
  }
  engine::Tween* tween = create_tween();
  if (!tween) {
    scroll_offset_set(target);
    return;
  }
  tween
      ->tween_method<float>([this](float x) { scroll_offset_set(std::round(x)); }, scroll_offset,
                            target, kScrollSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // Views out of the window leave the picture once it has moved.
  tween->tween_callback([this] {
    // Runs after the move, since this tween is sequential. It goes through every view, so it also
    // makes up for the hiding that a killed scroll never reached.
    for (MatchView* view : views_) view->set_visible(view->in_view);
  });
  scroll_tween_ = tween;
}

// Were match_view_max_show 3, asking for view 4 on the right would put view 2 on the left. Early
// views give a negative index, which the clamp turns into 0.
void MatchRow::scroll_to_rightmost_i(int i) {
  scroll_to_leftmost_i(i - match_view_max_show + 1);
}

void MatchRow::scroll_left() {
  scroll_to_leftmost_i(scroll_leftmost_i - 1);
}

void MatchRow::scroll_right() {
  scroll_to_leftmost_i(scroll_leftmost_i + 1);
}

// --- Animations ---

void MatchRow::animation_round_start() {
  // The panel drops in from above while growing from nothing, holds, and then shrinks to the
  // opening size, whatever width the last round left it.
  engine::Panel* inner = parts_.inner;
  const engine::Vec2 size = inner->get_size();
  // The pivot must be the centre, or the panel would grow out of a corner.
  inner->set_pivot_offset(size * 0.5f);
  inner->set_scale({0.0f, 0.0f});
  inner->set_position({(get_size().x - size.x) / 2.0f, kOpeningTop});
  // A widening still under way would fight over the same size and position.
  if (engine::Tween* running = size_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  if (!tween) return;
  tween->set_parallel(true);
  tween
      ->tween_method<float>(
          [inner](float y) {
            inner->set_position({inner->get_position().x, y});
          },
          kOpeningTop, kOpeningRest - size.y, 1.0)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  tween
      ->tween_property(inner, &engine::Control::get_scale, &engine::Control::set_scale,
                       engine::Vec2(1.0f, 1.0f), 0.8)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // chain() waits for the whole parallel step before it: the drop takes 1 second, the pause 1
  // more, and the resizing 0.8, so 2.8 in all.
  tween->chain()->tween_interval(1.0);
  tween->chain()
      ->tween_method<engine::Vec2>(
          [this, inner](engine::Vec2 s) {
            inner->set_size(s);
            // Follows the size so that the pivot stays in the middle.
            inner->set_pivot_offset(s * 0.5f);
            scroll_layout();
          },
          size, kOpeningSize, 0.8)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // Joins the resizing as a parallel step and keeps the shrinking panel centred in the row.
  tween
      ->tween_method<float>(
          [inner](float x) {
            inner->set_position({x, inner->get_position().y});
          },
          (get_size().x - size.x) / 2.0f, (get_size().x - kOpeningSize.x) / 2.0f, 0.8)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  size_tween_ = tween;
}

engine::Vec2 MatchRow::animation_get_cards_target_position(int i) const {
  // The scroll area lies on the nested canvas: the point goes out to where the picture shows it.
  const engine::Rect2 scroll = parts_.scroll->get_global_rect();
  // The first target is the centre of the scroll area and each further one lies 80 to the right.
  // Indexes past the window share its last place, so cards never aim beyond it.
  const int step = i >= match_view_max_show ? match_view_max_show - 1 : i;
  const engine::Vec2 point =
      scroll.position + scroll.size * 0.5f + engine::Vec2(kCardsTargetStep * step, 0.0f);
  return engine::SubViewportContainer::point_out(*parts_.scroll, point);
}

void MatchRow::tutorial_display_on() {
  set_z_index(kTutorialZ);
}

// Takes 0 to be the row's usual z index; another value set before the tutorial is not restored.
void MatchRow::tutorial_display_off() {
  set_z_index(0);
}

// --- Layout and the pointer ---

void MatchRow::parent_resized(engine::Vec2 parent_size) {
  set_position({(parent_size.x - get_size().x) / 2.0f, 0.0f});
  // The constructor leaves these two unset, so the tilt has its rectangle only after the parent's
  // size has been passed in here.
  material_->set_parameter("rect_size", get_size());
  material_->set_parameter("rect_center", get_size() * 0.5f);
}

void MatchRow::pointer_set(engine::Vec2 local) {
  pointer_ = local;
}

// Keeps direction input out of the nested canvas and lets all other events in.
bool MatchRow::lets_in(const engine::InputEvent& event) const {
  const engine::Viewport* viewport = get_viewport();
  const engine::InputMap* map = viewport ? viewport->get_input_map() : nullptr;
  const auto* named = event.get_if<engine::ActionEvent>();
  for (const char* action : kDirectionActions) {
    // With an input map its bindings decide, so keys and pads count as directions too. Without
    // one, only an ActionEvent carrying the action's name can be recognised.
    if (map ? map->event_is_action(event, action) : named && named->action == action) return false;
  }
  return true;
}

void MatchRow::process(double delta) {
  const engine::Rect2 inner = parts_.inner->get_rect();
  const engine::Vec2 centre = inner.position + inner.size * 0.5f;
  const engine::Vec2 off = pointer_ - centre;
  // The pointer's distance from the panel's centre as a share of tilt_range: at half the range the
  // target is 0.5, and beyond the range it stays at 1.
  tilt_target = {std::clamp(off.x / tilt_range.x, -1.0f, 1.0f),
                 std::clamp(off.y / tilt_range.y, -1.0f, 1.0f)};
  // Exponential easing, so the pace does not depend on the frame rate: follow_speed * delta of 0.1
  // covers about 9.5% of the remaining way. The share never exceeds 1, so a long frame cannot
  // overshoot.
  const auto follow = static_cast<float>(1.0 - std::exp(-follow_speed * delta));
  tilt_current += (tilt_target - tilt_current) * follow;
  material_->set_parameter(
      "tilt", engine::Vec2(tilt_current.x * tilt_max_angle.x, tilt_current.y * tilt_max_angle.y));
  shadow_follow(follow);
}

// The shadow keeps to the panel's place, size and scale (it opens and grows with it) and
// slides against the tilt.
void MatchRow::shadow_follow(float follow) {
  if (!shadow_node) return;
  // Only the row's own shadow copies the panel. Another node put into shadow_node keeps its size
  // and scale and just moves around shadow_rest.
  if (shadow_node == parts_.shadow) {
    const engine::Panel& inner = *parts_.inner;
    parts_.shadow->set_size(inner.get_size());
    parts_.shadow->set_pivot_offset(inner.get_pivot_offset());
    parts_.shadow->set_scale(inner.get_scale());
    parts_.shadow->set_visible(inner.is_visible());
    shadow_rest = inner.get_position() + kShadowDrop;
  }
  // Only the slide is eased. The rest position is applied directly, so the shadow does not lag
  // behind a moving panel.
  shadow_offset += (tilt_target * shadow_move_amount - shadow_offset) * follow;
  shadow_node->set_position(shadow_rest + shadow_offset);
}
