// The shop room's animations of cards joining the deck panel and its paint bursts.
#include <array>
#include <cmath>

#include "engine/canvas/particle_emitter.h"
#include "engine/core/random.h"
#include "engine/gfx/material.h"
#include "engine/scene/tween.h"
#include "rules/content/card_data.h"
#include "rules/content/paint_data.h"
#include "screens/shop/booster_open.h"
#include "screens/shop/degrees.h"
#include "screens/shop/shop_room.h"
#include "views/cards/card_particles.h"
#include "views/motion/opacity_tween.h"
#include "views/paints/paint_looks.h"
#include "views/widgets/scroll_container_ext.h"

namespace {

constexpr double kRiseSeconds = 0.4;
constexpr double kFlySeconds = 0.45;
// Shorter than kFlySeconds, so a card has its final size 0.05 s before it lands.
constexpr double kScaleSeconds = 0.4;
constexpr float kRise = 100.0f;
// In degrees, to either side; card_fly converts it to radians.
constexpr float kTurnMost = 140.0f;
constexpr double kScrollSeconds = 0.15;

// A point of the canvas in the control's parent, whatever the parents' position and scale.
engine::Vec2 parent_point(const engine::Control& control, engine::Vec2 canvas_point) {
  // Null both without a parent and for a parent that is no canvas item; the canvas point is then
  // used as it stands.
  const auto* parent = dynamic_cast<const engine::CanvasItem*>(control.get_parent());
  return parent ? parent->to_local(canvas_point) : canvas_point;
}

}  // namespace

void ShopRoom::deck_scroll_to_bottom(engine::Tween& tween) {
  ScrollContainerExt* scroll = parts_.deck_scroll;
  // The target is fixed here, when the step is added, so deck_cards_fly_in places the deck first.
  // A deck 900 high in a scroll 600 high gives 900 - 600 + 20 = 320; one 500 high gives -80, which
  // is raised to 0.
  const float bottom = std::ceil(parts_.deck->get_size().y - scroll->get_size().y + 20.0f);
  tween.tween_property(scroll, &ScrollContainerExt::get_scroll, &ScrollContainerExt::set_scroll,
                       engine::Vec2{0.0f, std::max(bottom, 0.0f)}, kScrollSeconds);
}

// Works in passes: every card gets its transparent deck view, the deck is placed once with all of
// them, copies are made over the overlay's cards, and one sequence then starts the flights in
// turn.
void ShopRoom::deck_cards_fly_in(const CardList& card_data_list) {
  std::vector<std::pair<Card*, Card*>> flights;  // from the overlay, to the deck
  for (const CardDataPtr& card_data : card_data_list) {
    Card& arrival = deck_view_add(card_data);
    opacity_set(arrival, 0.0f);
    // Stays null when there is no overlay or it shows no view of this card; the deck view then
    // appears without a flight.
    Card* from = nullptr;
    if (BoosterOpen* overlay = booster_open_.get()) {
      for (const auto& set : overlay->card_nodes_by_set)
        for (const auto& view : set)
          if (view.get() && view.get()->card_data() == card_data) from = view.get();
    }
    flights.emplace_back(from, &arrival);
  }
  deck_place();
  // The flying copies leave the overlay now: it goes before they land.
  std::vector<engine::ObjectRef<Card>> flying;
  for (auto& [from, arrival] : flights) {
    if (!from) {
      // The empty entry keeps `flying` in step with `flights`, which the loop below reads by the
      // same index.
      flying.emplace_back();
      continue;
    }
    // The copy needs its parent before it is positioned, because parent_point converts into that
    // parent's space.
    Card& copy = *parts_.drag_layer->add_child(card_make(from->card_data()));
    copy.disable();
    copy.set_position(parent_point(copy, from->get_global_position()));
    copy.set_scale(from->get_scale());
    copy.fx_confetti();
    flying.emplace_back(&copy);
  }
  engine::Tween* sequence = create_tween();
  if (!sequence) return;
  sequence->tween_interval(0.1);
  deck_scroll_to_bottom(*sequence);
  sequence->tween_interval(0.1);
  // The first flight starts after 0.1 + 0.15 + 0.1 + 0.1 = 0.45 s and each later one 0.1 s after
  // the one before. A callback does not wait for the flight it starts, so flights overlap.
  for (std::size_t i = 0; i < flights.size(); ++i) {
    sequence->tween_interval(0.1);
    // Either view may be gone by the time the callback runs; card_fly tests both.
    engine::ObjectRef<Card> copy = flying[i];
    engine::ObjectRef<Card> arrival(flights[i].second);
    sequence->tween_callback([this, copy, arrival] { card_fly(copy.get(), arrival.get()); });
  }
}

// Lifts and turns the copy, flies it to the deck view's place, then removes it and shows the deck
// view. Without a copy the deck view is shown at once.
void ShopRoom::card_fly(Card* copy, Card* arrival) {
  if (!arrival) return;
  if (!copy) {
    opacity_set(*arrival, 1.0f);
    return;
  }
  const engine::Vec2 start = copy->get_position();
  const float turn = radians_from_degrees(
      static_cast<float>(engine::global_rng().randf_range(-kTurnMost, kTurnMost)));
  engine::Tween* tween = copy->create_tween();
  if (!tween) return;
  tween->set_parallel(true);
  tween
      ->tween_property(copy, &engine::Control::get_position, &engine::Control::set_position,
                       start - engine::Vec2{0.0f, kRise}, kRiseSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  tween->tween_property(copy, &engine::Control::get_rotation, &engine::Control::set_rotation, turn,
                        kRiseSeconds);
  // Separates the two parallel groups: 0.4 s of rising and turning, then up to 0.45 s of flight,
  // so the swap at the end comes after about 0.85 s.
  tween->chain();
  engine::ObjectRef<Card> target(arrival);
  // Read once, as the flight starts. The deck's scroll must be over by then, and it is: it ends
  // 0.25 s into the sequence, before the first flight at 0.45 s.
  const engine::Vec2 land = parent_point(*copy, arrival->get_global_position());
  tween
      ->tween_property(copy, &engine::Control::get_position, &engine::Control::set_position, land,
                       kFlySeconds)
      .set_trans(engine::Trans::CUBIC)
      .set_ease(engine::Ease::OUT);
  tween->tween_property(copy, &engine::Control::get_scale, &engine::Control::set_scale,
                        arrival->get_scale(), kScaleSeconds);
  tween->tween_property(copy, &engine::Control::get_rotation, &engine::Control::set_rotation, 0.0f,
                        kFlySeconds);
  // The deck view is held by a reference because it may disappear during the flight; the copy is
  // freed either way.
  tween->chain()->tween_callback([copy, target] {
    copy->queue_free();
    if (Card* view = target.get()) opacity_set(*view, 1.0f);
  });
}

namespace {

// The three colours of a paint's look ("colour_1" to "colour_3" of its main material).
std::array<engine::Color, 3> paint_colours(const PaintData* paint) {
  const PaintVisual* look = paint ? paint_looks().get(paint->key) : nullptr;
  // No paint, or a paint without a look, gives a white burst.
  if (!look) return {engine::WHITE, engine::WHITE, engine::WHITE};
  const engine::Material& material = *look->main_material;
  return {material.get_color("colour_1"), material.get_color("colour_2"),
          material.get_color("colour_3")};
}

}  // namespace

void ShopRoom::paint_burst(const Paint& view) {
  // In the paint's three colours, each with a lighter and a darker shade.
  const auto colours = paint_colours(view.paint_data.get());
  burst_at(*paint_particles_, view.get_global_rect().center()).settings().initial_color_ramp =
      card_paint_ramp(colours[0], colours[1], colours[2]);
}

// The card and the paint on offer are handled independently, so a card without a view does not
// stop the paint from leaving. The paint must already be set on `card_data`, as the card's colours
// are read from it.
void ShopRoom::paint_applied(int slot, CardData& card_data) {
  if (Card* card = deck_view_of(&card_data)) {
    const auto colours = paint_colours(card_data.paint.get());
    card->paint_view_setup();
    card->fx_paintapplied();
    card->fx_paint(colours[0], colours[1], colours[2]);
  }
  // A negative slot becomes a huge index here and fails the bounds test, which leaves `view` null.
  const auto at = static_cast<std::size_t>(slot);
  Paint* view = at < paint_views_.size() ? paint_views_[at].get() : nullptr;
  if (!view) return;
  // Set ahead of the animation, so the mark holds even when no tween can be made.
  view->purchased = true;
  paint_burst(*view);
  engine::Tween* tween = view->create_tween();
  if (!tween) return;
  // Both moves are measured from this one point: from y = 300 the paint hops to 200, then drops to
  // 1300.
  const engine::Vec2 rest = view->get_position();
  // The turn goes to the inner visual and the moves to the view itself, so neither disturbs the
  // other.
  engine::Control* visual = view->layout().visual;
  tween->set_parallel(true);
  tween
      ->tween_property(visual, &engine::Control::get_rotation, &engine::Control::set_rotation,
                       static_cast<float>(2.0 * M_PI), 0.3)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  tween->tween_property(view, &engine::Control::get_position, &engine::Control::set_position,
                        rest - engine::Vec2{0.0f, kRise}, 0.2);
  // Waits for the longer of the two steps above, the 0.3 s turn, not the 0.2 s hop.
  tween->chain()
      ->tween_property(view, &engine::Control::get_position, &engine::Control::set_position,
                       rest + engine::Vec2{0.0f, 1000.0f}, 0.75)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // Runs beside the drop and ends after 0.1 s, so the rest of the 0.75 s fall is not seen.
  tween_opacity(*tween, view, 0.0f, 0.1);
}
