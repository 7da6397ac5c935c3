/*
 * Draws one card and keeps it in step with its CardData. card_data_set() binds the data, fills the
 * pictures and connects the data's signals; from then on changes arrive as refreshes, effects or
 * tooltip switches. process() derives the flip, the fire and the paint's zoom from the current
 * state on each call, not from events. Tooltip data is rebuilt lazily: a refresh sets
 * tooltips_dirty_, and the next hover or reveal under the pointer does the work. Several
 * animations keep a tween reference so that a new run can stop the one before.
 */
#include "views/cards/card.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/core/random.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture_cache.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/paint_data.h"
#include "rules/content/utils.h"
#include "rules/settings/player_settings.h"
#include "rules/text/rich_text.h"
#include "views/cards/card_particles.h"
#include "views/cards/card_picture.h"
#include "views/cards/card_press.h"
#include "views/cards/card_reveal.h"
#include "views/cards/card_sounds.h"
#include "views/cards/card_tooltips.h"
#include "views/decor/floating_text.h"
#include "views/paints/paint_looks.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/tooltips/tooltips.h"

namespace {

constexpr double kHoverGrowSeconds = 0.12;
constexpr double kHoverSettleSeconds = 0.08;
// With a hover_scale of 1.4 the card swells to 1.54, then settles at 1.4.
constexpr float kHoverBubble = 1.1f;
constexpr double kIdentifiedFadeDelay = 0.3;
constexpr double kIdentifiedFadeSeconds = 0.3;
constexpr float kEdgeBox = 100.0f;
constexpr float kEdgeSpread = 15.0f;
constexpr float kCodexDrop = 10.0f;
constexpr float kIntroRise = 300.0f;
constexpr double kIntroWait = 0.5;
constexpr double kPaintPostDelay = 0.2;
constexpr double kFloatingTextLifetime = 1.2;
constexpr int kFloatingTextFontSize = 40;

const engine::Color kLockedBackground = *engine::Color::from_hex("0b1113ff");
const engine::Color kMysteryBackground = *engine::Color::from_hex("45494fff");

float random_pitch() {
  return static_cast<float>(engine::global_rng().randf_range(0.92, 1.08));
}

// Changes alpha only, so a tint in the item's modulate survives.
void opacity_set(engine::CanvasItem& item, float opacity) {
  engine::Color colour = item.get_modulate();
  colour.a = opacity;
  item.set_modulate(colour);
}

// Also empties the reference, so that a later get() finds no tween.
void kill(engine::ObjectRef<engine::Tween>& tween) {
  if (engine::Tween* running = tween.get()) running->kill();
  tween = {};
}

// The text with its "%+d" filled with the signed amount.
std::string signed_fill(std::string text, Money amount) {
  // Only the first "%+d" is filled. to_string() brings its own minus, so just the plus is added: 5
  // gives "+5", 0 gives "+0" and -5 gives "-5".
  const std::size_t at = text.find("%+d");
  if (at == std::string::npos) return text;
  const std::string sign = amount >= 0 ? "+" : "";
  return text.replace(at, 3, sign + std::to_string(amount));
}

}  // namespace

Card::Card(Stage& stage, engine::AudioServer& audio, const CardServices& services)
    : Control("Card"),
      stage_(stage),
      services_(services),
      layout_(card_layout_build(*this, stage.textures(), stage.text_services())),
      sounds_(std::make_unique<CardSounds>(audio)),
      tooltips_(std::make_unique<Tooltips>(*this, services.tooltips)) {
  tooltips_->marker = layout_.marker_right;
  tooltips_->marker_alt = layout_.marker_left;
  set_focus_mode(engine::FocusMode::ALL);
  mouse_entered.connect(this, &Card::hover_on);
  mouse_exited.connect(this, &Card::hover_off);
}

Card::~Card() = default;

bool Card::face_up() const {
  return reveal_always || (card_data_ && card_data_->revealed);
}

// --- Binding and refreshing ---

void Card::card_data_set(CardDataPtr card_data) {
  card_data_ = std::move(card_data);
  if (!card_data_) return;
  const CardPicturePaths paths = card_picture_paths(*card_data_);
  const engine::Texture front = stage_.textures().get(paths.front);
  layout_.front_image->set_texture(front);
  layout_.identified_front->set_texture(front);
  // The face takes the tint of the card's first type; a card without types shows the plain
  // background.
  if (!paths.face.empty()) {
    const engine::Texture face = stage_.textures().get(paths.face);
    layout_.face_image->set_texture(face);
    layout_.identified_image->set_texture(face);
  }
  card_data_update();

  CardData& card = *card_data_;
  card.card_revealed.connect(this, &Card::card_revealed);
  card.card_hidden.connect(this, &Card::card_hidden);
  // Of these connections only this one is kept, because card_stop_updates() has to cut it on its
  // own.
  updated_connection_ = card.updated.connect(this, &Card::card_data_update);
  card.shop_removed.connect(this, &Card::fx_shop_remove);
  card.card_ignited.connect(this, &Card::fx_ignited);
  card.card_identified.connect(this, &Card::fx_identified);

  const engine::Color rarity_colour = Utils::rarity_to_color(card.rarity);
  layout_.rarity_border->style().border_color = rarity_colour;
  layout_.thickness->style().bg_color = rarity_colour.darkened(0.5f);

  if (card.paint) {
    stage_.tree().call_deferred(this, [this] { paint_view_setup(); });
  }
}

// Runs on binding and again whenever the card signals updated. The front picture and the rarity
// colours are not touched here; card_data_set() sets them.
void Card::card_data_update() {
  if (!card_data_) return;
  const CardData& card = *card_data_;
  layout_.money_text->set_text("[center]" + RichText::get_money_str(card.money_payout) +
                               "[/center]");
  if (card.money_bonus > 0) {
    layout_.money_bonus_text->set_text(
        std::string("[center]") + RichText::coin_icon +
        Utils::placeholder_fill("[color=#ffb12f]%d[/color]", std::to_string(card.money_bonus)) +
        "[/center]");
    layout_.money_bonus_text->show();
  } else {
    layout_.money_bonus_text->hide();
  }
  layout_.back_image->set_texture(stage_.textures().get(
      card.back == 1 ? "cards/back/back_001.png" : "cards/back/back_004.png"));
  identified_update();
  tooltips_dirty_ = true;
}

void Card::identified_update() {
  engine::TextureRect& overlay = *layout_.identified_image;
  if (!card_data_->identified) {
    // Everything is reset, so that a card identified again fades in from 0.
    kill(identified_tween_);
    overlay.hide();
    opacity_set(overlay, 0.0f);
    return;
  }
  // Already shown or fading: a further update must not start the fade over.
  if (overlay.is_visible()) return;
  overlay.show();
  opacity_set(overlay, 0.0f);
  // A card identified before its view is shown fades in once the view is on the screen.
  if (is_inside_tree()) identified_fade_start();
}

// The overlay waits 0.3 seconds, then takes another 0.3 to reach full opacity, so it is done after
// 0.6.
void Card::identified_fade_start() {
  engine::TextureRect& overlay = *layout_.identified_image;
  kill(identified_tween_);
  engine::Tween* tween = create_tween();
  if (!tween) return;
  engine::TextureRect* target = &overlay;
  tween
      ->tween_method<float>([target](float a) { opacity_set(*target, a); }, 0.0f, 1.0f,
                            kIdentifiedFadeSeconds)
      .set_delay(kIdentifiedFadeDelay);
  identified_tween_ = tween;
}

// Freezes the texts on the card: later updates no longer reach card_data_update(), while the
// reveal, hide and effect signals still arrive.
void Card::card_stop_updates() {
  updated_connection_.disconnect();
}

// card_data_set() defers this call, so the data may have changed by the time it runs and is
// checked again.
void Card::paint_view_setup() {
  if (!card_data_ || !card_data_->paint) return;
  opacity_set(*layout_.paint_preview, 1.0f);
  opacity_set(*layout_.paint_shine, 1.0f);
  // Kept so that process() can animate it; a null material is skipped there.
  paint_material_ = paint_set(card_data_->paint->key, *layout_.paint_preview, *layout_.paint_shine);
  tooltips_data_update();
}

// Does nothing unless locked or mystery was set beforehand. With both set, the locked background
// wins.
void Card::codex_set() {
  if (!locked && !mystery) return;
  layout_.front_image->set_self_modulate(engine::BLACK);
  // Moves the picture relative to where it is, so each call lowers it by 10 more.
  layout_.front_image->set_position(layout_.front_image->get_position() +
                                    engine::Vec2(0.0f, kCodexDrop));
  layout_.background->style().bg_color = locked ? kLockedBackground : kMysteryBackground;
  layout_.money_text->hide();
  layout_.locked->set_visible(locked);
}

void Card::tooltips_data_update() {
  if (!card_data_) return;
  const PlayerSettings* settings = services_.settings;
  tooltips_->data =
      card_tooltips_data(*card_data_, {.locked = locked,
                                       .mystery = mystery,
                                       .type_icons = !settings || settings->tooltips_type_icons,
                                       .registry = services_.game_data});
  tooltips_dirty_ = false;
}

// --- Entering the screen and every frame ---

void Card::on_enter_tree() {
  layout_.visual->set_scale(normal_scale);
  engine::ParticleSettings& edge = layout_.interact->settings();
  edge.shape = engine::EmissionShape::DIRECTED_POINTS;
  edge.points = card_edge_points(kEdgeBox);
  edge.spread_degrees = kEdgeSpread;
  // A card that enters face up starts with its flip finished, and faces_update() applies that
  // before the first process().
  if (face_up()) {
    reveal_progress_ = 1.0;
    faces_update();
  }
  const engine::TextureRect& overlay = *layout_.identified_image;
  // An overlay that is visible but not opaque and has no tween belongs to a card identified
  // outside the tree, where identified_update() does not start the fade.
  if (overlay.is_visible() && overlay.get_modulate().a < 1.0f && !identified_tween_.get()) {
    identified_fade_start();
  }
}

void Card::process(double delta) {
  reveal_progress_ = card_reveal_progress_step(reveal_progress_, face_up(), delta, reveal_time);
  faces_update();
  // In the first half of the flip the fire follows the data; from 0.5 on a burning fire is put
  // out, even if the card is still ignited.
  if (reveal_progress_ < 0.5) {
    fire_follow();
  } else if (fire_on_) {
    fire_set(false);
  }
  tooltips_->process(delta);
  if (paint_material_ && get_tree()) {
    // The zoom swings between 2.8 and 3.2, one full swing taking 4 pi, about 12.6, of the tree's
    // elapsed time.
    paint_material_->set_parameter("paint_zoom",
                                   3.0 + 0.2 * std::sin(0.5 * get_tree()->get_elapsed()));
  }
}

// Only the width is scaled, which makes the flip look like a turn about the upright axis. One
// progress value drives both faces, so they cannot drift apart.
void Card::faces_update() {
  const CardFaces faces = card_faces(reveal_progress_);
  layout_.back->set_visible(faces.back_visible);
  layout_.back->set_scale({faces.back_scale_x, 1.0f});
  layout_.front->set_visible(faces.front_visible);
  layout_.front->set_scale({faces.front_scale_x, 1.0f});
}

// The fire burns on the back only: a face-up card shows its coins unhidden.
void Card::fire_follow() {
  const bool ignited = card_data_ && card_data_->ignited();
  // Acts on a change only, since restarting the flames on every frame would hold them at their
  // first moment.
  if (ignited && !fire_on_) fire_set(true);
  if (!ignited && fire_on_) fire_set(false);
}

void Card::fire_set(bool on) {
  fire_on_ = on;
  // Emitters 0 and 1 are the lasting flames; 2 and 3 belong to the burst in fx_ignited().
  for (std::size_t i = 0; i < 2; ++i) {
    engine::ParticleEmitter& flames = *layout_.ignite[i];
    if (on) {
      flames.restart();
      flames.set_emitting(true);
    } else {
      flames.set_emitting(false);
    }
  }
}

// --- Input ---

void Card::back_highlight_set(float alpha) {
  if (engine::Material* highlight = layout_.back_image->get_material()) {
    highlight->set_parameter("alpha", alpha);
  }
}

void Card::hover_on() {
  if (disabled_) return;
  hovering_ = true;
  if (!face_up()) back_highlight_set(1.0f);
  sounds_->hover->set_pitch_scale(random_pitch());
  sounds_->hover->set_volume_db(static_cast<float>(engine::global_rng().randf_range(-20.0, -10.0)));
  sounds_->hover->play();

  // Two tweens on the same scale would work against each other when the pointer goes in and out
  // quickly.
  kill(hover_tween_);
  if (engine::Tween* tween = layout_.visual->create_tween()) {
    engine::Control* visual = layout_.visual;
    tween->set_trans(engine::Trans::SINE)->set_ease(engine::Ease::OUT);
    // The two steps run in turn: 0.12 seconds up to the swell, then 0.08 back to hover_scale.
    tween->tween_property(visual, &engine::Control::get_scale, &engine::Control::set_scale,
                          hover_scale * kHoverBubble, kHoverGrowSeconds);
    tween->tween_property(visual, &engine::Control::get_scale, &engine::Control::set_scale,
                          hover_scale, kHoverSettleSeconds);
    hover_tween_ = tween;
  }
  // tooltip_on is emitted for a face-up card only, whereas hover_off() emits tooltip_off for
  // either side, so a listener may get an off without an on.
  if (face_up()) {
    if (tooltips_dirty_) tooltips_data_update();
    tooltips_->enabled = true;
    tooltip_on.emit();
  }
}

void Card::hover_off() {
  if (disabled_) return;
  back_highlight_set(0.0f);
  kill(hover_tween_);
  if (engine::Tween* tween = layout_.visual->create_tween()) {
    tween
        ->tween_property(layout_.visual, &engine::Control::get_scale, &engine::Control::set_scale,
                         normal_scale, kHoverGrowSeconds)
        .set_trans(engine::Trans::SINE)
        .set_ease(engine::Ease::OUT);
    hover_tween_ = tween;
  }
  hovering_ = false;
  tooltips_->enabled = false;
  tooltip_off.emit();
}

// Asks the viewport's input map first, so its bindings count. Without a viewport or a map it falls
// back on the default ui actions, built once and shared by the cards.
bool Card::is_accept(const engine::InputEvent& event) const {
  if (!event.is_pressed()) return false;
  if (const engine::Viewport* viewport = get_viewport(); viewport && viewport->get_input_map()) {
    return viewport->get_input_map()->event_is_action(event, "ui_accept");
  }
  static const engine::InputMap ui_actions = engine::InputMap::with_ui_actions();
  return ui_actions.event_is_action(event, "ui_accept");
}

// card_press_rule() decides and this method carries it out. NONE leaves the event unaccepted,
// while the dirty flag is taken over whatever the action is.
void Card::gui_input(const engine::InputEvent& event) {
  if (disabled_) return;
  const CardPressOutcome outcome = card_press_rule(
      event, has_focus(), is_accept(event), services_.settings && services_.settings->translator);
  if (outcome.tooltips_dirty) tooltips_dirty_ = true;
  switch (outcome.action) {
    case CardPressAction::NONE:
      return;
    case CardPressAction::FOCUS:
      accept_event();
      grab_focus();
      return;
    case CardPressAction::PRESS:
      accept_event();
      pressed.emit(*this);
      return;
  }
}

void Card::disable() {
  // Has to come before disabled_ is set, because hover_off() returns early on a disabled card, and
  // the hover scale and tooltips would then stay on.
  if (hovering_) hover_off();
  set_focus_mode(engine::FocusMode::NONE);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  disabled_ = true;
}

void Card::enable() {
  set_focus_mode(engine::FocusMode::ALL);
  set_mouse_filter(engine::MouseFilter::STOP);
  disabled_ = false;
}

// --- The card's signals ---

void Card::card_revealed(CardData& /*card_data*/) {
  sounds_->reveal->set_pitch_scale(random_pitch());
  sounds_->reveal->play();
  // The pointer was on the card before it turned, so the hover_on() that enables the tooltips has
  // already passed and the work is done here.
  if (hovering_) {
    if (tooltips_dirty_) tooltips_data_update();
    tooltips_->enabled = true;
  }
}

void Card::card_hidden(CardData& /*card_data*/) {
  tooltips_->enabled = false;
}

// --- Effects ---

void Card::fx_identified() {
  layout_.identify->restart();
}

void Card::fx_ignited() {
  layout_.ignite[2]->restart();
  layout_.ignite[3]->restart();
}

engine::Vec2 Card::centre_global() const {
  return to_global(get_size() * 0.5f);
}

// Picks a point in the middle half of the card: for a side of 200 that is 50 to 150. It only emits
// the amount and the place, leaving the text to whoever listens.
void Card::fx_coin_floating_text_propagate_up(Money increase) {
  engine::RandomNumberGenerator& rng = engine::global_rng();
  const engine::Vec2 size = get_size();
  const engine::Vec2 offset{static_cast<float>(rng.randf_range(0.25, 0.75)) * size.x,
                            static_cast<float>(rng.randf_range(0.25, 0.75)) * size.y};
  fx_coin_floating_text.emit(increase, get_global_position() + offset);
}

void Card::fx_coin_floating_text_spawn(Money increase) {
  const std::string text =
      signed_fill(RichText::process_icons(engine::translation_server().tr("%+d:coin:")), increase);
  auto* floating =
      layout_.fx_layer->add_child(std::make_unique<FloatingText>(stage_.text_services()));
  floating->setup(text, centre_global(), kFloatingTextLifetime, kFloatingTextFontSize);
}

void Card::fx_paint(const engine::Color& colour_a, const engine::Color& colour_b,
                    const engine::Color& colour_c) {
  // Set before the restart so that the burst starts in the new colours.
  layout_.paint_particles->settings().initial_color_ramp =
      card_paint_ramp(colour_a, colour_b, colour_c);
  layout_.paint_particles->restart();
}

// Plays the first sound now and the second 0.2 seconds later. A repeat within that time drops the
// waiting second sound and starts the wait anew.
void Card::fx_paintapplied() {
  sounds_->paint_applied->play();
  kill(paint_sound_tween_);
  engine::Tween* tween = create_tween();
  if (!tween) return;
  engine::AudioPlayer* post = sounds_->paint_applied_post.get();
  tween->tween_interval(kPaintPostDelay);
  tween->tween_callback([post] { post->play(); });
  paint_sound_tween_ = tween;
}

void Card::fx_setalpha(float alpha) {
  opacity_set(*layout_.group, alpha);
}

void Card::fx_confetti() {
  layout_.confetti->restart();
}

void Card::fx_interact() {
  layout_.interact->restart();
}

void Card::fx_shop_remove() {
  queue_free();
}

// Drops the card into place from 300 above. For seq 3 the sound comes at 0.5 seconds with pitch
// 0.8, the movement starts at 0.8 and lands at 1.55, and the opacity is full at 1.8.
void Card::fx_intro(int seq) {
  engine::Control* visual = layout_.visual;
  // The visual must be at rest when this is called, because its position now is taken as the end
  // of the drop.
  const engine::Vec2 rest = visual->get_position();
  visual->set_position(rest - engine::Vec2(0.0f, kIntroRise));
  opacity_set(*visual, 0.0f);
  kill(intro_tween_);
  engine::Tween* tween = visual->create_tween();
  if (!tween) return;
  const double delay = 0.1 * seq;
  engine::AudioPlayer* intro = sounds_->intro.get();
  tween->tween_interval(kIntroWait);
  tween->tween_callback([intro, seq] {
    intro->set_pitch_scale(0.5f + 0.1f * static_cast<float>(seq));
    intro->play();
  });
  tween->tween_method<float>([visual](float a) { opacity_set(*visual, a); }, 0.0f, 1.0f, 1.0)
      .set_delay(delay)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  tween->parallel()
      ->tween_property(visual, &engine::Control::get_position, &engine::Control::set_position, rest,
                       0.75)
      .set_delay(delay)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  intro_tween_ = tween;
}
