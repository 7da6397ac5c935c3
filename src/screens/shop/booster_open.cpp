/*
 * Runs the opening of a booster pack as an overlay: the content slides in, the pack drops, clicks
 * burst it, and its card sets spread out on a circle to choose from. options_set() starts the
 * sequence, and tween callbacks carry it on through pack_show(), burst() and buttons_enable(),
 * with the player's clicks in between. The click count and buttons_enabled say how far it has got;
 * they decide which input is accepted and where the focus goes. The outcome is only signalled, as
 * a chosen set or a request to dismiss.
 */
#include "screens/shop/booster_open.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/canvas/color_rect.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/core/random.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/tween.h"
#include "media/input/input_ext.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/text/rich_text.h"
#include "screens/shop/degrees.h"
#include "views/motion/opacity_tween.h"
#include "views/screen/overlay_cover.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/menu_style.h"

namespace {

// The content is centred on the 1920x1080 overlay, at (360, 40). Inside it the options span 100 to
// 860 vertically and the dismiss button 900 to 990, so a change to one height has to leave room
// for the others.
const engine::Vec2 kContentSize{1200.0f, 1000.0f};
const engine::Vec2 kOptionsSize{1000.0f, 760.0f};
const engine::Vec2 kDismissSize{300.0f, 90.0f};
constexpr float kSlideFrom = 1000.0f;
constexpr double kSlideSeconds = 0.5;
constexpr float kCardScale = 0.9f;

}  // namespace

BoosterOpen::BoosterOpen(Stage& stage, engine::AudioServer& audio, InputExt& input_ext,
                         const CardServices& cards, const BoosterItemServices& packs)
    : Control("BoosterOpen"),
      stage_(stage),
      audio_(audio),
      input_ext_(input_ext),
      cards_(cards),
      packs_(packs) {
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  set_size({1920.0f, 1080.0f});
  backdrop_ = add_child(overlay_backdrop_make());
  // The backdrop stops the pointer, so that clicks beside the cards do not reach the screen
  // underneath. The content and options containers ignore it, which leaves only their children to
  // react.
  backdrop_->set_mouse_filter(engine::MouseFilter::STOP);
  overlay_cover_fit(*backdrop_, {1920.0f, 1080.0f});
  opacity_set(*backdrop_, 0.6f);
  content_ = add_child(std::make_unique<engine::Control>("Content"));
  content_->set_size(kContentSize);
  content_->set_pivot_offset(kContentSize * 0.5f);
  content_->set_position({(1920.0f - kContentSize.x) * 0.5f, (1080.0f - kContentSize.y) * 0.5f});
  content_->set_mouse_filter(engine::MouseFilter::IGNORE);
  heading_ = outlined_label_add(*content_, stage.text_services(), {.font_size = 60},
                                {{0.0f, 10.0f}, {kContentSize.x, 90.0f}}, "Heading");
  options_ = content_->add_child(std::make_unique<engine::Control>("OptionsContainer"));
  options_->set_size(kOptionsSize);
  options_->set_position({(kContentSize.x - kOptionsSize.x) * 0.5f, 100.0f});
  options_->set_mouse_filter(engine::MouseFilter::IGNORE);
  dismiss_button_ = content_->add_child(
      std::make_unique<ButtonExt>(input_ext, audio, stage.textures(), "DismissButton"));
  dismiss_button_->set_size(kDismissSize);
  dismiss_button_->set_pivot_offset(kDismissSize * 0.5f);
  dismiss_button_->set_position(
      {(kContentSize.x - kDismissSize.x) * 0.5f, kContentSize.y - kDismissSize.y - 10.0f});
  dismiss_button_->set_style(engine::BaseButton::DrawMode::NORMAL,
                             menu_box_style(kMenuButtonColour));
  outlined_label_add(*dismiss_button_, stage.text_services(), {.font_size = 38},
                     {{0.0f, 22.0f}, {kDismissSize.x, 60.0f}}, "Label")
      ->set_text("[center]" + engine::translation_server().tr("BOOSTER_DISMISS") + "[/center]");
  // The button exists from the start but is disabled and transparent until buttons_enable(), so a
  // pack cannot be dismissed while it is being opened.
  dismiss_button_->set_disabled(true);
  opacity_set(*dismiss_button_, 0.0f);
  dismiss_button_->pressed.connect(this, [this] {
    if (buttons_enabled) dismiss_requested.emit();
  });
  // A player who takes up the keyboard or a controller meanwhile finds the focus here.
  input_ext.input_device_changed.connect(this, [this] { focus_default(); });
}

BoosterOpen::~BoosterOpen() = default;

// Takes over the sets and the pack, then starts the slide. Call it with the content at its resting
// place, because the current position is taken as the target of the slide. The pack is shown by a
// callback of this tween, so the overlay must already be able to create one.
void BoosterOpen::options_set(const std::vector<CardList>& new_card_sets,
                              BoosterDataPtr new_booster_data) {
  card_sets = new_card_sets;
  booster_data = std::move(new_booster_data);
  const engine::Vec2 rest = content_->get_position();
  // From (360, 40) the content jumps to (360, -960), above the screen, and its height is flattened
  // to zero before both are animated back.
  content_->set_position(rest - engine::Vec2{0.0f, kSlideFrom});
  content_->set_scale({1.0f, 0.0f});
  engine::Tween* tween = create_tween();
  if (!tween) return;
  tween->set_parallel(true);
  tween
      ->tween_property(content_, &engine::Control::get_position, &engine::Control::set_position,
                       rest, kSlideSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  tween
      ->tween_property(content_, &engine::Control::get_scale, &engine::Control::set_scale,
                       engine::Vec2{1.0f, 1.0f}, kSlideSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // In a parallel tween the delay counts from the start of the slide, not from its end.
  tween->tween_callback([this] { pack_show(); }).set_delay(kPackShowDelay);
}

void BoosterOpen::pack_show() {
  auto item = std::make_unique<BoosterItem>(stage_, audio_, packs_);
  item->opening_display = true;
  item->booster_data_set(booster_data);
  item->pressed.connect(this, [this](BoosterItem&) { pack_clicked(); });
  BoosterItem* shown = options_->add_child(std::move(item));
  shown->set_position((kOptionsSize - BoosterItem::kSize) * 0.5f);
  shown->fx_drop();
  engine::Control& visual = *shown->parts().visual;
  // The pack starts at three times its normal scale and shrinks to it, which reads as a drop
  // towards the table.
  visual.set_scale(shown->base_scale * 3.0f);
  engine::RandomNumberGenerator& rng = engine::global_rng();
  // A tilt of 5 to 15 degrees to a random side; the lower limit keeps the pack from landing almost
  // straight.
  const float tilt =
      static_cast<float>(rng.randf_range(5.0, 15.0)) * (rng.randi() % 2 ? 1.0f : -1.0f);
  if (engine::Tween* tween = visual.create_tween()) {
    tween->set_parallel(true);
    tween
        ->tween_property(&visual, &engine::Control::get_scale, &engine::Control::set_scale,
                         shown->base_scale, 0.5)
        .set_trans(engine::Trans::BACK)
        .set_ease(engine::Ease::OUT);
    tween
        ->tween_property(&visual, &engine::Control::get_rotation, &engine::Control::set_rotation,
                         radians_from_degrees(tilt), 0.5)
        .set_trans(engine::Trans::BACK)
        .set_ease(engine::Ease::OUT);
  }
  // Held as a reference that can become empty, because the pack is freed before the overlay is.
  // Users of it test get() first.
  booster_item_ = engine::ObjectRef<BoosterItem>(shown);
  // Lets process() start its hint timer; before this there is no pack to draw attention to.
  booster_shown = true;
  focus_default();
}

// Counts a click and plays its reaction. Clicks past the limit are ignored, so burst() is
// scheduled only once even if the player keeps clicking during the last animation.
void BoosterOpen::pack_clicked() {
  BoosterItem* item = booster_item_.get();
  if (!item || clicks >= kClicksToOpen) return;
  clicks += 1;
  item->clicks = clicks;
  item->fx_click();
  // The third click bursts it: it takes no more focus.
  if (clicks >= kClicksToOpen) item->set_focus_mode(engine::FocusMode::NONE);
  engine::Control& visual = *item->parts().visual;
  engine::RandomNumberGenerator& rng = engine::global_rng();
  // Here the side alternates instead of being random: the first click tilts by a negative angle,
  // the second by a positive one, so the pack visibly rocks.
  const float tilt =
      static_cast<float>(rng.randf_range(5.0, 15.0)) * (clicks % 2 == 0 ? 1.0f : -1.0f);
  // The scale is read from the pack as it is now, so clicks add up: starting at 1.0 and left to
  // settle each time, it rests at 1.1 after one click and 1.21 after two.
  const engine::Vec2 scale = visual.get_scale();
  if (engine::Tween* tween = visual.create_tween()) {
    tween->set_parallel(true);
    tween->tween_property(&visual, &engine::Control::get_rotation, &engine::Control::set_rotation,
                          radians_from_degrees(tilt), 0.12);
    tween->tween_property(&visual, &engine::Control::get_scale, &engine::Control::set_scale,
                          scale * 1.5f, 0.12);
    // chain() waits for the turn and the swelling, which run together for 0.12 s. The settling
    // takes another 0.12 s, so the burst comes 0.24 s after the last click.
    tween->chain()
        ->tween_property(&visual, &engine::Control::get_scale, &engine::Control::set_scale,
                         scale * 1.1f, 0.12)
        .set_trans(engine::Trans::BACK)
        .set_ease(engine::Ease::OUT);
    if (clicks >= kClicksToOpen) tween->chain()->tween_callback([this] { burst(); });
  }
  // The pack shakes meanwhile: five jolts of up to 10 px, then back to its place.
  const engine::Vec2 rest = visual.get_position();
  // A tween of its own, because the jolts must run one after another. Six steps of 0.03 s take
  // 0.18 s, so the pack is back in place before the burst at 0.24 s.
  if (engine::Tween* shake = visual.create_tween()) {
    for (int jolt = 0; jolt < 5; ++jolt) {
      const engine::Vec2 offset{static_cast<float>(rng.randf_range(-10.0, 10.0)),
                                static_cast<float>(rng.randf_range(-10.0, 10.0))};
      shake->tween_property(&visual, &engine::Control::get_position, &engine::Control::set_position,
                            rest + offset, 0.03);
    }
    shake->tween_property(&visual, &engine::Control::get_position, &engine::Control::set_position,
                          rest, 0.03);
  }
  booster_screen_shake.emit(3.0, 0.25, 0.025);
}

void BoosterOpen::burst() {
  BoosterItem* item = booster_item_.get();
  if (!item) return;
  item->fx_open();
  booster_screen_shake.emit(10.0, 0.5, 0.025);
  opacity_set(*item->parts().label, 0.0f);
  engine::RandomNumberGenerator& rng = engine::global_rng();
  // The panels have their own widget types; the casts give the list the single element type it
  // needs.
  for (engine::Control* panel : {static_cast<engine::Control*>(item->parts().box),
                                 static_cast<engine::Control*>(item->parts().depth),
                                 static_cast<engine::Control*>(item->parts().lip)}) {
    // Each panel gets its own direction from a full circle, and flies 600 px while making one to
    // two whole turns.
    const float angle = static_cast<float>(rng.randf_range(0.0, 2.0 * M_PI));
    const engine::Vec2 away{std::cos(angle) * 600.0f, std::sin(angle) * 600.0f};
    if (engine::Tween* tween = panel->create_tween()) {
      tween->set_parallel(true);
      tween
          ->tween_property(panel, &engine::Control::get_position, &engine::Control::set_position,
                           panel->get_position() + away, 0.5)
          .set_trans(engine::Trans::BACK)
          .set_ease(engine::Ease::OUT);
      tween
          ->tween_property(panel, &engine::Control::get_rotation, &engine::Control::set_rotation,
                           static_cast<float>(rng.randf_range(1.0, 2.0) * 2.0 * M_PI), 0.5)
          .set_trans(engine::Trans::CUBIC);
    }
  }
  // The pack's view goes at 0.5 s, before its visual has faded out.
  engine::Control* visual = item->parts().visual;
  if (engine::Tween* tween = visual->create_tween())
    tween_opacity(*tween, visual, 0.0f, 1.0).set_delay(0.25);
  // The cards are created at once and fly out together with the pack's pieces, while the choice
  // stays locked until buttons_enable(). A press on a card before then is dropped by
  // card_picked().
  build_options();
  if (engine::Tween* tween = create_tween())
    tween->tween_callback([this] { buttons_enable(); }).set_delay(kButtonsDelay);
}

std::vector<float> BoosterOpen::set_angles_degrees(int count) {
  std::vector<float> angles;
  // Spreads the sets evenly around the circle: three sets are 120 degrees apart, so they sit at
  // the offset, the offset plus 120 and the offset plus 240. A count of zero avoids the division
  // and gives an empty list.
  const float step = count > 0 ? 360.0f / static_cast<float>(count) : 0.0f;
  for (int i = 0; i < count; ++i)
    angles.push_back(kAngleOffsetDegrees + step * static_cast<float>(i));
  return angles;
}

void BoosterOpen::build_options() {
  // Sized to match card_sets, so the same index serves both. A set without cards keeps its empty
  // place instead of shifting those after it.
  card_nodes_by_set.assign(card_sets.size(), {});
  if (card_sets.empty()) return;
  const engine::Vec2 centre = kOptionsSize * 0.5f;
  const float radius = std::min(kOptionsSize.x, kOptionsSize.y) * 0.5f;
  const std::vector<float> angles = set_angles_degrees(static_cast<int>(card_sets.size()));
  const engine::Vec2 card_size = CardLayout::kSize * kCardScale;
  for (std::size_t i = 0; i < card_sets.size(); ++i) {
    const float angle = radians_from_degrees(angles[i]);
    // The options area is 1000 by 760, so the circle's radius is 380 less the inset, measured from
    // the centre of the area to the centre of a set.
    const engine::Vec2 point =
        centre + engine::Vec2{std::cos(angle), std::sin(angle)} * (radius - kRadiusInset);
    const CardList& set = card_sets[i];
    for (std::size_t k = 0; k < set.size(); ++k) {
      auto made = std::make_unique<Card>(stage_, audio_, cards_);
      made->card_data_set(set[k]);
      made->reveal_always = true;
      made->normal_scale = {kCardScale, kCardScale};
      made->hover_scale = {1.0f, 1.0f};
      Card& card = *options_->add_child(std::move(made));
      // All cards start stacked in the centre, where the pack was. Positions are top left corners,
      // hence half a card is taken off.
      card.set_position(centre - CardLayout::kSize * 0.5f);
      // The last card of a set is the top one, and it alone can be pressed; it stands for the
      // whole set. The ones below are disabled and slightly turned so that they show as a stack.
      const bool top = k + 1 == set.size();
      if (!top) {
        card.disable();
        card.set_rotation(radians_from_degrees(5.0f));
      }
      // Spaces the cards a quarter of a card apart around the set's point. With three cards the
      // fan values are -0.25, 0 and 0.25 of a card; as they are subtracted below, the top card
      // lies furthest up and left. A single card gets 0. The subtraction of 1 cannot wrap, since
      // an empty set never enters this loop.
      const engine::Vec2 fan = card_size * 0.25f * static_cast<float>(k) -
                               card_size * 0.25f * static_cast<float>(set.size() - 1) * 0.5f;
      const engine::Vec2 aim = point - CardLayout::kSize * 0.5f - fan;
      if (engine::Tween* tween = card.create_tween()) {
        tween
            ->tween_property(&card, &engine::Control::get_position, &engine::Control::set_position,
                             aim, 0.5)
            .set_trans(engine::Trans::BACK)
            .set_ease(engine::Ease::OUT);
      }
      if (top) {
        const int set_index = static_cast<int>(i);
        // The index is captured by value because the loop variable is gone by the time the card is
        // pressed.
        card.pressed.connect(this, [this, set_index](Card&) { card_picked(set_index); });
      }
      card_nodes_by_set[i].emplace_back(&card);
    }
  }
}

void BoosterOpen::buttons_enable() {
  if (BoosterItem* item = booster_item_.get()) item->queue_free();
  // Dropped right after the pack is queued for freeing, so that no later call reaches it. The flag
  // below must be set before focus_default(), which uses it to choose between the pack and the
  // cards.
  booster_item_ = {};
  buttons_enabled = true;
  dismiss_button_->set_disabled(false);
  if (engine::Tween* tween = dismiss_button_->create_tween())
    tween_opacity(*tween, dismiss_button_, 1.0f, 0.5).set_ease(engine::Ease::OUT);
  heading_->set_text("[center][pop_in]" + engine::translation_server().tr("BOOSTER_CHOOSE") +
                     "[/pop_in][/center]");
  focus_default();
}

void BoosterOpen::focus_default() {
  // Pointer users get no focus. The method is run again on each change of input device, so
  // switching later still finds the right target for the current stage.
  if (!input_ext_.gui_focus()) return;
  if (!buttons_enabled) {
    // The pack, until its third click.
    if (BoosterItem* item = booster_item_.get()) item->grab_focus();
    return;
  }
  // The top card of the first set that has cards.
  for (const auto& set : card_nodes_by_set) {
    if (set.empty()) continue;
    if (Card* top = set.back().get()) top->grab_focus();
    return;
  }
  // A pack with no set can only be dismissed.
  dismiss_button_->grab_focus();
}

void BoosterOpen::card_picked(int set_index) {
  if (!buttons_enabled) return;
  // The negative test comes first, because the cast would turn -1 into a huge index.
  if (set_index < 0 || static_cast<std::size_t>(set_index) >= card_sets.size()) return;
  if (card_sets[static_cast<std::size_t>(set_index)].empty()) return;
  // Sends the complete set, including the cards below the one that was pressed.
  selected.emit(card_sets[static_cast<std::size_t>(set_index)]);
}

void BoosterOpen::process(double delta) {
  if (!booster_shown || clicks > 0) return;
  // Until the first click the pack's hint twinkles every second: it wants to be clicked.
  hint_timer_ += delta;
  if (hint_timer_ < 1.0) return;
  // Starts again from zero, so time beyond the second is dropped: 0.98 plus a frame of 0.05
  // restarts the hint once and leaves nothing over.
  hint_timer_ = 0.0;
  if (BoosterItem* item = booster_item_.get()) item->parts().click_hint->restart();
}
