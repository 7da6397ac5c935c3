/*
 * Draws one booster pack and turns input on it into the `pressed` signal. booster_data_set fills
 * the parts and sets `base_scale`, which the hover motions multiply or return to. purchase_check
 * works out `disabled` and whether the pack takes input, and process shows the result in every
 * frame. Nothing here calls purchase_check, so the owner must do so when the snacks, the free pack
 * or the purchase change.
 */
#include "views/shop/booster_item.h"

#include <string>
#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/viewport.h"
#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "media/audio/sound_player.h"
#include "media/stage/stage.h"
#include "rules/run/player_run.h"
#include "rules/shop/offer_rules.h"
#include "rules/text/rich_text.h"
#include "views/motion/offer_spin.h"
#include "views/motion/opacity_tween.h"
#include "views/motion/utils_view.h"
#include "views/paints/paint_press.h"
#include "views/shop/booster_look.h"
#include "views/shop/shop_particles.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

// Length of each of the two hover steps, so the whole motion takes 0.24 s.
constexpr double kHoverSeconds = 0.12;
constexpr float kHoverScale = 1.2f;
constexpr float kHoverBubble = 1.1f;
const engine::Color kFirebrick = engine::Color::from_rgba8(0xb2, 0x22, 0x22);
// At y = 236, below the view's own 230 units of height.
constexpr float kPriceTop = BoosterItem::kSize.y + 6.0f;

// The panel ignores the pointer, so that a press on it reaches the item behind.
engine::Panel* panel_add(engine::Control& parent, const char* name, const engine::Rect2& rect) {
  auto* panel = parent.add_child(std::make_unique<engine::Panel>(name));
  panel->set_position(rect.position);
  panel->set_size(rect.size);
  panel->set_mouse_filter(engine::MouseFilter::IGNORE);
  return panel;
}

}  // namespace

BoosterItem::BoosterItem(Stage& stage, engine::AudioServer& audio,
                         const BoosterItemServices& services)
    : Control("BoosterItem"),
      services_(services),
      tooltips_(std::make_unique<Tooltips>(*this, services.tooltips)),
      sound_click_(sound_player_make(audio, "audio/sfx/booster_click.wav")),
      sound_drop_(sound_player_make(audio, "audio/sfx/booster_drop.wav")),
      sound_open_(sound_player_make(audio, "audio/sfx/booster_open_1.wav")),
      sound_open_burst_(sound_player_make(audio, "audio/sfx/booster_open_2.wav")) {
  set_size(kSize);
  set_custom_minimum_size(kSize);
  set_focus_mode(engine::FocusMode::ALL);
  parts_make(stage);
  // The markers exist only after parts_make, so this cannot move above it.
  tooltips_->marker = parts_.marker_right;
  tooltips_->marker_alt = parts_.marker_left;
  mouse_entered.connect(this, &BoosterItem::hover_on);
  mouse_exited.connect(this, &BoosterItem::hover_off);
  // Focus drives the same hover as the pointer, which gives keyboard and pad players the same
  // growth and tooltip.
  focus_entered.connect(this, &BoosterItem::hover_on);
  focus_exited.connect(this, &BoosterItem::hover_off);
}

BoosterItem::~BoosterItem() = default;

void BoosterItem::parts_make(Stage& stage) {
  engine::TextServices& text = stage.text_services();
  // Behind the box: its puffs show around the pack's edges.
  parts_.dust = add_child(booster_dust_make(stage.textures()));
  parts_.dust->set_position({kSize.x * 0.5f, kSize.y - 8.0f});
  // Everything that scales or spins with the pack hangs under this control; the item's own
  // rectangle, the price and the particles stay unaffected.
  parts_.visual = add_child(std::make_unique<engine::Control>("Visual"));
  parts_.visual->set_size(kSize);
  parts_.visual->set_pivot_offset(kSize * 0.5f);
  parts_.visual->set_mouse_filter(engine::MouseFilter::IGNORE);
  // Set 14 units right of and below the box, so its edge shows as the pack's side. It ends at
  // (180, 230), exactly kSize.
  parts_.depth = panel_add(*parts_.visual, "Depth", {{14.0f, 14.0f}, {166.0f, 216.0f}});
  parts_.box = panel_add(*parts_.visual, "Box", {{0.0f, 0.0f}, {166.0f, 216.0f}});
  // Overhangs the box by 6 units on either side: -6 to 172 against 0 to 166.
  parts_.lip = panel_add(*parts_.visual, "Lip", {{-6.0f, -4.0f}, {178.0f, 44.0f}});
  parts_.tile = panel_add(*parts_.visual, "Tile", {{38.0f, 152.0f}, {90.0f, 50.0f}});
  parts_.label = outlined_label_add(*parts_.visual, text, {.font_size = 56},
                                    {{0.0f, 56.0f}, {166.0f, 80.0f}}, "BoosterLabel");
  parts_.stars = outlined_label_add(*parts_.visual, text, {.font_size = 28},
                                    {{0.0f, 4.0f}, {166.0f, 36.0f}}, "RarityStars");
  parts_.count = outlined_label_add(*parts_.visual, text, {.font_size = 40},
                                    {{0.0f, 150.0f}, {166.0f, 56.0f}}, "Count");
  // A child of the item, not of the visual, so it stays still and readable while the pack moves.
  // It is centred at x = 83, the middle of the box.
  parts_.price = outlined_label_add(*this, text, {.font_size = 34},
                                    {{-20.0f, kPriceTop}, {206.0f, 48.0f}}, "Price");
  parts_.open_glow = add_child(booster_open_glow_make(stage.textures()));
  parts_.open_sparks = add_child(booster_open_sparks_make(stage.textures()));
  parts_.click_hint = add_child(booster_click_hint_make(stage.textures()));
  for (engine::ParticleEmitter* burst : {parts_.open_glow, parts_.open_sparks, parts_.click_hint})
    burst->set_position(kSize * 0.5f);
  // The burst flies over the sets laid out at the same moment.
  parts_.open_glow->set_z_index(1);
  parts_.open_sparks->set_z_index(1);
  parts_.marker_right = add_child(std::make_unique<engine::Control>("TooltipsMarkerRight"));
  parts_.marker_right->set_position({kSize.x + 20.0f, 0.0f});
  parts_.marker_left = add_child(std::make_unique<engine::Control>("TooltipsMarkerLeft"));
  parts_.marker_left->set_position({-20.0f, 0.0f});
  for (engine::Control* marker : {parts_.marker_right, parts_.marker_left})
    marker->set_mouse_filter(engine::MouseFilter::IGNORE);
}

// A null pack only drops the data; the texts, styles and scale stay as they were.
void BoosterItem::booster_data_set(BoosterDataPtr new_booster_data) {
  booster_data = std::move(new_booster_data);
  if (!booster_data) return;
  parts_.label->set_text("[center]" + booster_label_text(*booster_data) + "[/center]");
  parts_.stars->set_text("[center]" + RichText::get_rarity_icons(booster_data->rarity) +
                         "[/center]");
  parts_.count->set_text("[center]x" + std::to_string(booster_data->count) + "[/center]");
  price_update();
  const BoosterPanelStyles styles = booster_panel_styles(booster_base_colour(*booster_data));
  parts_.depth->set_style(styles.depth);
  parts_.box->set_style(styles.box);
  parts_.lip->set_style(styles.lip);
  parts_.tile->set_style(styles.tile);
  const float scale = booster_base_scale(booster_data->count);
  // Set before the tween that aims at it, and kept because hover_on and hover_off work from it
  // later.
  base_scale = {scale, scale};
  UtilsView::tween_to_scale(*parts_.visual, hover_tween_, base_scale);
  tooltips_->data = {booster_tooltip_box(*booster_data)};
}

// Changes the price text only; `disabled` keeps its value until the next purchase_check.
void BoosterItem::free_purchase_set(bool flag) {
  free_purchase = flag;
  price_update();
}

void BoosterItem::price_update() {
  if (!booster_data) return;
  parts_.price->set_text(
      "[center]" + RichText::get_snacks_str(offer_price_shown(booster_data->price, free_purchase)) +
      "[/center]");
}

// `disabled` does not stop input: a pack that is too dear but not bought still takes pointer and
// focus and still emits `pressed`, so the listener has to check.
void BoosterItem::purchase_check() {
  if (!booster_data) return;
  const Money snacks = services_.run ? services_.run->cat_snacks : 0;
  disabled = offer_disabled(booster_data->purchased, free_purchase, booster_data->price, snacks);
  set_mouse_filter(booster_data->purchased ? engine::MouseFilter::IGNORE
                                           : engine::MouseFilter::STOP);
  set_focus_mode(booster_data->purchased ? engine::FocusMode::NONE : engine::FocusMode::ALL);
}

// `opening_display` is read here to hide the parts, so it must be set before the view is added to
// the tree.
void BoosterItem::on_enter_tree() {
  if (!opening_display) return;
  parts_.stars->hide();
  parts_.tile->hide();
  parts_.count->hide();
  parts_.price->hide();
}

void BoosterItem::process(double delta) {
  tooltips_->process(delta);
  // A bought pack stays in the tree but is kept transparent, set again in each frame so that no
  // fade elsewhere brings it back. The opening overlay is exempt, as it shows a pack that may
  // already be bought.
  if (booster_data && booster_data->purchased && !opening_display) opacity_set(*this, 0.0f);
  parts_.price->set_default_color(disabled ? kFirebrick : engine::WHITE);
}

void BoosterItem::gui_input(const engine::InputEvent& event) {
  const engine::Viewport* viewport = get_viewport();
  // Out of the tree there is no viewport, and the event is then judged without an input map.
  const bool accept = event_is_accept(event, viewport ? viewport->get_input_map() : nullptr);
  // Focus is asked for separately because hover_off clears `hovering` when the pointer leaves,
  // even if the pack still has the focus.
  if (!paint_press_rule(event, hovering || has_focus(), accept)) return;
  // The event is taken before the signal, so this view is not used again after the listeners have
  // run.
  accept_event();
  pressed.emit(*this);
}

void BoosterItem::hover_on() {
  hovering = true;
  // The tooltip is only for a pack still on offer, neither bought nor in the opening overlay.
  tooltips_->enabled = !opening_display && !(booster_data && booster_data->purchased);
  // Two tweens on the same scale would pull against each other, so the running one ends first.
  if (engine::Tween* running = hover_tween_.get()) running->kill();
  engine::Tween* tween = parts_.visual->create_tween();
  // No tween can be had out of the tree; the flags above are set all the same and the scale stays.
  if (!tween) return;
  const engine::Vec2 target = base_scale * kHoverScale;
  tween->tween_property(parts_.visual, &engine::Control::get_scale, &engine::Control::set_scale,
                        target * kHoverBubble, kHoverSeconds);
  tween->tween_property(parts_.visual, &engine::Control::get_scale, &engine::Control::set_scale,
                        target, kHoverSeconds);
  hover_tween_ = tween;
}

void BoosterItem::hover_off() {
  // Only the motion needs the tree. The tooltip and the flag are reset in either case, so no hover
  // outlives the view's removal.
  if (parts_.visual->is_inside_tree())
    UtilsView::tween_to_scale(*parts_.visual, hover_tween_, base_scale);
  tooltips_->enabled = false;
  hovering = false;
}

namespace {

void dust_raise(engine::ParticleEmitter& dust, int fewest, int most) {
  // The amount is chosen before the restart, so the new burst uses it and repeated drops or clicks
  // differ in density.
  dust.settings().amount = static_cast<int>(engine::global_rng().randi_range(fewest, most));
  dust.restart();
}

}  // namespace

void BoosterItem::fx_drop() {
  sound_drop_->play();
  dust_raise(*parts_.dust, 10, 20);
}

void BoosterItem::fx_click() {
  sound_click_->play();
  dust_raise(*parts_.dust, 20, 40);
}

void BoosterItem::fx_open() {
  sound_open_->play();
  sound_open_burst_->play();
  parts_.open_sparks->restart();
  parts_.open_glow->restart();
}

void BoosterItem::fx_spin(double spin_amount, double duration, double start_deg) {
  // Has a tween slot of its own, so a spin does not take the place of the hover's scale tween.
  offer_spin(*parts_.visual, spin_tween_, spin_amount, duration, start_deg);
}
