/*
 * Builds one tile of hat, price and fanned cards, and moves it through three animations that all
 * act on the inner visual, never on the tile's own position. Binding a hat fills the price and the
 * cards, and leaves the cards transparent. The fly-in then lands the visual, fades the cards in
 * and hands over to the endless float, which depends on the resting place the fly-in stored. The
 * fly-away starts from wherever the float has got to. All three go through one tween slot, so two
 * of them can't pull at the visual together.
 */
#include "screens/hat_select/hat_goal.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "rules/hat_select/hat_offer.h"
#include "rules/text/rich_text.h"
#include "views/hats/hat_sounds.h"
#include "views/motion/opacity_tween.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

using engine::Vec2;

constexpr Vec2 kTileSize{320.0f, 420.0f};
// Measured from the visual's top: the price row is 64 high, so it spans 110 to 174, and the cards'
// area runs from 190 down to 420.
constexpr float kPriceTop = 110.0f;
constexpr float kBundleTop = 190.0f;
// How far the tilted hat's brim rises above the visual and the fanned cards hang below it.
constexpr float kHatRise = 20.0f;
constexpr float kCardsHang = 30.0f;

float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

// The look-only draws of the tile's motion (not the room's generator: they are never saved).
double rand_range(double from, double to) {
  return engine::global_rng().randf_range(from, to);
}

}  // namespace

HatGoal::HatGoal(Stage& stage, const HatGoalServices& services)
    : engine::Control("HatGoal"), stage_(stage), services_(services) {
  // The tile and its plain containers take no pointer input themselves; it is left to the hat and
  // the cards.
  set_mouse_filter(engine::MouseFilter::IGNORE);
  set_size(kTileSize);
  parts_.hat_visual = add_child(std::make_unique<engine::Control>("HatVisual"));
  parts_.hat_visual->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.hat_visual->set_size(kTileSize);
  // The pivot is the top middle, the same point where the hat is placed, so the visual turns
  // around the hat and the price and cards swing below it.
  parts_.hat_visual->set_pivot_offset({kTileSize.x * 0.5f, 0.0f});
  // The tile's place is the middle of the hat, its price and its cards together.
  parts_.hat_visual->set_position({-kTileSize.x * 0.5f, -kTileSize.y * 0.45f});

  parts_.hat =
      parts_.hat_visual->add_child(std::make_unique<Hat>(stage, services_.audio, services_.hats));
  parts_.hat->set_name("Hat");
  parts_.hat->set_position({kTileSize.x * 0.5f, 0.0f});
  // Listeners run before the hat's own effect, and the effect still needs the tile's parts, so a
  // listener must not destroy the tile during the signal.
  parts_.hat->pressed.connect(this, [this] {
    hat_selected.emit(*this);
    parts_.hat->fx_selected();
  });

  parts_.price = outlined_label_add(*parts_.hat_visual, stage.text_services(), {44, 10},
                                    {0.0f, kPriceTop, kTileSize.x, 64.0f}, "Price");
  parts_.card_bundle =
      parts_.hat_visual->add_child(std::make_unique<engine::Control>("CardBundle"));
  parts_.card_bundle->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.card_bundle->set_position({0.0f, kBundleTop});
  parts_.card_bundle->set_size({kTileSize.x, kTileSize.y - kBundleTop});
  parts_.card_bundle->set_visible(false);
}

HatGoal::~HatGoal() = default;

// A null hat is stored, but the parts keep what they showed before. A hat without bundle keys gets
// its price and leaves the card area as it is.
void HatGoal::hat_data_set(std::shared_ptr<HatData> new_hat_data) {
  hat_data = std::move(new_hat_data);
  if (!hat_data) return;
  parts_.hat->hat_data_set(hat_data);
  parts_.price->set_text("[center]" + RichText::get_money_str(hat_data->price) + "[/center]");

  card_data_in_bundle.clear();
  bundle_cards_.clear();
  if (hat_data->card_bundle_keys.empty()) return;
  // Transparent but visible: the fly-in reads the visible flag to decide whether there are cards
  // to fade in.
  opacity_set(*parts_.card_bundle, 0.0f);
  parts_.card_bundle->set_visible(true);
  const auto key_count = static_cast<float>(hat_data->card_bundle_keys.size());
  float group_x = 0.0f;
  for (const std::string& key : hat_data->card_bundle_keys) {
    auto* group = parts_.card_bundle->add_child(std::make_unique<engine::Control>("Group"));
    group->set_mouse_filter(engine::MouseFilter::IGNORE);
    // Each key gets an equal column and its group sits in the middle of it: two keys give x = 80
    // and 240, one key gives 160.
    group->set_position({kTileSize.x * (group_x + 0.5f) / key_count, 0.0f});
    group_x += 1.0f;
    for (int j = 0; j < services_.cards_per_key; ++j) {
      CardDataPtr card_data = CardData::from_key(key);
      // A key that yields no card data adds no card, yet its group keeps its column.
      if (!card_data) continue;
      card_data_in_bundle.push_back(card_data);
      auto* card =
          group->add_child(std::make_unique<Card>(stage_, services_.audio, services_.cards));
      card->normal_scale = {kCardScale, kCardScale};
      card->hover_scale = {1.0f, 1.0f};
      card->set_scale(card->normal_scale);
      card->card_data_set(card_data);
      // The size is taken at the card's normal scale, so that half of it centres the card as
      // drawn: a width of 200 becomes 150 and x starts at -75.
      const Vec2 size = card->get_size() * kCardScale;
      card->set_position(Vec2{-size.x * 0.5f, 0.0f} + kCardStep * static_cast<float>(j));
      // Only the last copy reacts to the pointer. With two copies, the first is tilted and
      // disabled, and the second is shifted by (-10, -16) and stays upright. A single copy counts
      // as the last.
      const bool last = j == services_.cards_per_key - 1;
      if (!last) {
        card->disable();
        card->set_rotation(radians(kCardTiltDegrees));
      } else {
        card->tooltip_on.connect(this, [this] { card_mouse_enter(); });
        card->tooltip_off.connect(this, [this] { card_mouse_exit(); });
      }
      bundle_cards_.push_back(card);
    }
  }
}

void HatGoal::card_mouse_enter() {
  // Read before the hat is told the pointer left, as that call may change it.
  hat_hover_handed_ = parts_.hat->hovering;
  if (hat_hover_handed_) parts_.hat->on_mouse_exited();
}

// The hat had the hover when the card took it: it gets it back; the shape picking ends it
// again when the pointer is elsewhere.
void HatGoal::card_mouse_exit() {
  if (hat_hover_handed_) parts_.hat->on_mouse_entered();
  hat_hover_handed_ = false;
}

void HatGoal::hide_price() {
  parts_.price->set_visible(false);
}

engine::Tween* HatGoal::animation_start() {
  // The reference is empty once the tween is gone, so only a live one is killed.
  if (engine::Tween* running = animation_.get()) running->kill();
  engine::Tween* tween = create_tween();
  animation_ = tween;
  return tween;
}

// Worked out from the constants, not from the visual's current place, which is why it holds during
// the fly-in. A tile at (400, 300) with scale 0.5 gives the corner (320, 195.5) and the size 160
// by 235. The resting tilt is not counted.
engine::Rect2 HatGoal::footprint() const {
  const Vec2 top_left{-kTileSize.x * 0.5f, -kTileSize.y * 0.45f - kHatRise};
  const Vec2 size{kTileSize.x, kTileSize.y + kHatRise + kCardsHang};
  return {get_position() + top_left * get_scale(), size * get_scale()};
}

void HatGoal::fx_fly_in() {
  engine::Control& visual = *parts_.hat_visual;
  // The current position is taken as the resting place, so call this while the visual stands
  // there, not in the middle of another animation.
  const Vec2 rest = visual.get_position();
  visual.set_position(rest + Vec2{0.0f, kFlyDistance});
  const float rest_angle = radians(rest_degrees);
  // Starts one full turn before the resting angle, so the visual spins once on its way in.
  visual.set_rotation(rest_angle - 2.0f * std::numbers::pi_v<float>);
  engine::Tween* tween = animation_start();
  tween->set_parallel(true);
  tween
      ->tween_property(&visual, &engine::Control::get_rotation, &engine::Control::set_rotation,
                       rest_angle, rand_range(0.7, 1.5))
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  tween
      ->tween_property(&visual, &engine::Control::get_position, &engine::Control::set_position,
                       rest, rand_range(1.25, 2.0))
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // The next step waits for both the turn and the move, whose lengths are drawn separately.
  tween->chain();
  if (parts_.card_bundle->is_visible()) {
    tween_opacity(*tween, parts_.card_bundle, 1.0f, kCardFadeSeconds);
    tween->chain();
  }
  tween->tween_callback([this] { fx_bounce(); });
  visual_rest_ = rest;
}

// Needs the resting place stored by the fly-in. The random values are drawn once per call, so a
// tile repeats its own rhythm while neighbouring tiles drift apart.
void HatGoal::fx_bounce() {
  engine::Control& visual = *parts_.hat_visual;
  const double d0 = rand_range(0.1, 0.4);
  const double d = rand_range(3.0, 4.0);
  const float rest_angle = radians(rest_degrees);
  const float a = radians(static_cast<float>(rand_range(2.0, 4.0)));
  const float b = radians(static_cast<float>(rand_range(2.0, 4.0)));
  engine::Tween* tween = animation_start();
  tween->set_loops(0);
  // Part of the loop, so the pause returns in every round: with 0.2 and 3.5 seconds drawn, a round
  // lasts 0.2 + 3.5 + 3.5 = 7.2 seconds.
  tween->tween_interval(d0);
  auto float_to = [&](float dy, float angle) {
    tween
        ->tween_property(&visual, &engine::Control::get_position, &engine::Control::set_position,
                         visual_rest_ + Vec2{0.0f, dy}, d)
        .set_trans(engine::Trans::SINE)
        .set_ease(engine::Ease::IN_OUT);
    // Joins the turn to the move just added; without it the visual would move first and turn
    // afterwards.
    tween->parallel()
        ->tween_property(&visual, &engine::Control::get_rotation, &engine::Control::set_rotation,
                         angle, d)
        .set_trans(engine::Trans::SINE)
        .set_ease(engine::Ease::IN_OUT);
  };
  float_to(-20.0f, rest_angle - a);
  float_to(20.0f, rest_angle + b);
}

void HatGoal::fx_fly_away() {
  engine::Control& visual = *parts_.hat_visual;
  // No more presses on the hat once the tile is leaving.
  parts_.hat->set_pickable(false);
  parts_.hat->fx_hatfall();
  const Vec2 start = visual.get_position();
  engine::Tween* tween = animation_start();
  tween->set_parallel(true);
  tween
      ->tween_property(&visual, &engine::Control::get_position, &engine::Control::set_position,
                       start + Vec2{static_cast<float>(rand_range(-20.0, 20.0)), -70.0f}, 0.22)
      .set_trans(engine::Trans::SINE)
      .set_ease(engine::Ease::OUT);
  // Runs beside the short hop upwards and takes the same 0.22 seconds, so the cards are gone
  // before the fall begins.
  tween_opacity(*tween, parts_.card_bundle, 0.0f, kCardFadeSeconds);
  tween->chain();
  // The target counts from the start, not from the top of the hop: from 70 above to 1200 below,
  // the visual drops 1270. The tile is not freed here at the end.
  tween
      ->tween_property(&visual, &engine::Control::get_position, &engine::Control::set_position,
                       start + Vec2{static_cast<float>(rand_range(-160.0, 160.0)), kFlyDistance},
                       0.55)
      .set_trans(engine::Trans::CUBIC)
      .set_ease(engine::Ease::IN);
  tween->parallel()
      ->tween_property(
          &visual, &engine::Control::get_rotation, &engine::Control::set_rotation,
          visual.get_rotation() + radians(static_cast<float>(rand_range(-220.0, 220.0))), 0.55)
      .set_trans(engine::Trans::SINE)
      .set_ease(engine::Ease::IN_OUT);
}
