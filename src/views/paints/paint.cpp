/*
 * Binds a paint to its nodes and keeps colours, price, tooltips and tweens in step with it.
 * paint_data_set drops the old swirl and rebuilds the tooltips; look_apply builds the new look, at
 * once inside the tree or otherwise in on_enter_tree. From then on process refreshes the view
 * every frame. Setting price, free_purchase or purchased does not update disabled by itself:
 * purchase_check has to run afterwards.
 */
#include "views/paints/paint.h"

#include <string>
#include <utility>

#include "engine/canvas/node_2d.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/core/random.h"
#include "engine/gfx/material.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/content/dict_reader.h"
#include "rules/content/paint_data.h"
#include "rules/content/utils.h"
#include "rules/run/player_run.h"
#include "rules/shop/offer_rules.h"
#include "rules/text/rich_text.h"
#include "views/motion/offer_spin.h"
#include "views/motion/utils_view.h"
#include "views/paints/paint_looks.h"
#include "views/paints/paint_press.h"
#include "views/paints/paint_swirl.h"
#include "views/paints/paint_tooltips.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/tooltips/tooltips.h"

namespace {

constexpr double kHoverGrowSeconds = 0.12;
constexpr double kHoverSettleSeconds = 0.08;
// The hover overshoots: with hover_scale 1.3 the swatch grows to 1.43, then settles back to 1.3,
// 0.2 seconds in all.
constexpr float kHoverBubble = 1.1f;
const engine::Color kFirebrick = engine::Color::from_rgba8(0xb2, 0x22, 0x22);

void kill(engine::ObjectRef<engine::Tween>& tween) {
  if (engine::Tween* running = tween.get()) running->kill();
  tween = {};
}

}  // namespace

// Members are initialised in the order the class declares them, so price_colour_ must stay
// declared after layout_, whose label it reads. tooltips is made before layout_, so its markers
// are handed over in the body.
Paint::Paint(Stage& stage, const PaintServices& services)
    : Control("Paint"),
      tooltips(std::make_unique<Tooltips>(*this, services.tooltips)),
      services_(services),
      layout_(paint_layout_build(*this, stage.textures(), stage.text_services())),
      price_colour_(layout_.price->get_default_color()) {
  engine::RandomNumberGenerator& rng = engine::global_rng();
  anim_phase = rng.randf_range(0.0, 100.0);
  base_zoom = rng.randf_range(4.0, 5.0);
  tooltips->marker = layout_.marker_right;
  tooltips->marker_alt = layout_.marker_left;
  set_focus_mode(engine::FocusMode::ALL);
  // Pointer and focus share these handlers, so hover_on may run while already hovering, and losing
  // either one ends the hover.
  mouse_entered.connect(this, &Paint::hover_on);
  mouse_exited.connect(this, &Paint::hover_off);
  focus_entered.connect(this, &Paint::hover_on);
  focus_exited.connect(this, &Paint::hover_off);
}

Paint::~Paint() = default;

// --- Binding and the offer ---

void Paint::paint_data_set(std::shared_ptr<PaintData> new_paint_data) {
  paint_data = std::move(new_paint_data);
  // Without a swirl, on_enter_tree knows to build the new look for a view still outside the tree.
  swirl_mat = nullptr;
  tooltips_data_update();
  // Bound again on the screen: the new paint's look at once.
  if (is_inside_tree()) look_apply();
}

void Paint::price_set(Money new_price) {
  price = new_price;
  price_text_update();
  layout_.price->show();
}

void Paint::free_purchase_set(bool flag) {
  free_purchase = flag;
  price_text_update();
}

void Paint::price_text_update() {
  layout_.price->set_text(
      "[center]" + RichText::get_snacks_str(offer_price_shown(price, free_purchase)) + "[/center]");
}

void Paint::purchase_check() {
  const Money snacks = services_.run ? services_.run->cat_snacks : 0;
  disabled = offer_disabled(purchased, free_purchase, price, snacks);
  // A paint that is merely too dear keeps the pointer and the focus, so its tooltips still open.
  set_mouse_filter(purchased ? engine::MouseFilter::IGNORE : engine::MouseFilter::STOP);
  set_focus_mode(purchased ? engine::FocusMode::NONE : engine::FocusMode::ALL);
}

void Paint::tooltips_data_update() {
  tooltips_dirty_ = false;
  if (!paint_data) {
    tooltips->data.clear();
    return;
  }
  tooltips->data = paint_tooltips_data(*paint_data, mystery);
  layout_.rarity_border->style().border_color = Utils::rarity_to_color(paint_data->rarity);
}

// --- Entering the screen and every frame ---

void Paint::on_enter_tree() {
  layout_.visual->set_scale(base_scale);
  layout_.mystery->set_visible(mystery);
  // The codex chooses the mystery look after binding; the boxes follow it at the next hover.
  tooltips_dirty_ = true;
  // A view that enters again keeps its swirl and angle. A key without a look leaves swirl_mat
  // null, so the next entry tries again.
  if (!swirl_mat) look_apply();
}

void Paint::look_apply() {
  if (!paint_data) return;
  swirl_mat = paint_set(paint_data->key, *layout_.bg_color, *layout_.paint_shine);
}

void Paint::process(double delta) {
  tooltips->process(delta);
  // Gives each material copy its zoom once: base_zoom is drawn from 4 to 5, so the result is at
  // least 3.8 and no longer equals the unset 1.0. With base_zoom 4.5 and elapsed plus anim_phase
  // near 3.14, the sine is about 1 and the zoom 4.7.
  if (swirl_mat && get_tree() &&
      swirl_mat->get_float("paint_zoom", PaintSwirl::kUnsetZoom) == PaintSwirl::kUnsetZoom) {
    swirl_mat->set_parameter("paint_zoom",
                             PaintSwirl::zoom(base_zoom, anim_phase, get_tree()->get_elapsed()));
  }
  layout_.price->set_default_color(disabled ? kFirebrick : price_colour_);
}

// --- Input ---

void Paint::hover_on() {
  hovering = true;
  if (tooltips_dirty_) tooltips_data_update();
  tooltips->enabled = true;
  // An earlier scale tween left running would write the same scale as the new one.
  kill(hover_tween_);
  engine::Tween* tween = layout_.visual->create_tween();
  if (!tween) return;
  engine::Control* target = layout_.visual;
  tween->set_trans(engine::Trans::SINE)->set_ease(engine::Ease::OUT);
  tween->tween_property(target, &engine::Control::get_scale, &engine::Control::set_scale,
                        hover_scale * kHoverBubble, kHoverGrowSeconds);
  tween->tween_property(target, &engine::Control::get_scale, &engine::Control::set_scale,
                        hover_scale, kHoverSettleSeconds);
  hover_tween_ = tween;
}

void Paint::hover_off() {
  // A focused view that leaves the screen loses its focus on the way out: no tween then.
  if (layout_.visual->is_inside_tree()) {
    UtilsView::tween_to_scale(*layout_.visual, hover_tween_, base_scale);
  } else {
    kill(hover_tween_);
    layout_.visual->set_scale(base_scale);
  }
  tooltips->enabled = false;
  hovering = false;
}

void Paint::gui_input(const engine::InputEvent& event) {
  const engine::Viewport* viewport = get_viewport();
  const bool accept = event_is_accept(event, viewport ? viewport->get_input_map() : nullptr);
  if (!paint_press_rule(event, has_focus(), accept)) return;
  // disabled is not consulted here: pressed also goes out for an offer that is too dear, and the
  // listener decides.
  accept_event();
  pressed.emit(*this);
}

// --- Saved form ---

engine::Json Paint::to_dict() const {
  engine::Json dict{{"price", price}, {"paint_key", paint_data ? paint_data->key : ""}};
  if (purchased) dict["purchased"] = true;
  return dict;
}

// A missing key leaves its field as it was. to_dict writes "purchased" only when true, so its
// absence does not reset the flag.
void Paint::from_dict(const engine::Json& dict) {
  const DictReader reader(dict);
  if (reader.has("paint_key")) paint_data_set(PaintData::from_key(reader.get_string("paint_key")));
  if (reader.has("price")) price_set(reader.get_int("price"));
  if (reader.has("purchased")) purchased = reader.get_bool("purchased");
  tooltips_data_update();
  if (purchased) {
    engine::Color colour = get_modulate();
    colour.a = 0.0f;
    set_modulate(colour);
    // A bought paint stays in its slot, out of reach, before the shop checks its offers.
    purchase_check();
  }
}

// --- Effects ---

void Paint::fx_spin(double spin_amount, double duration, double start_deg) {
  // Only the visual is handed over, so the price and the markers, which hang under the view
  // itself, stay out of it. The separate spin_tween_ lets a spin go on when hover_on kills its own
  // tween.
  offer_spin(*layout_.visual, spin_tween_, spin_amount, duration, start_deg);
}
