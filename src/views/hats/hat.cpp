/*
 * Shows one hat as a pickable picture with an outline, sparks, coins, labels and tooltips.
 * hat_data_set loads the picture and derives an opacity mask, from which generate_collision builds
 * both the pickable shape and the points where sparks start. Signals of the hat data then set off
 * sparks and coins or mark the tooltips dirty, and hover_on rebuilds dirty tooltips just before
 * they are shown. A hat in a pile only notes that the pointer is over it and leaves hover_on to
 * its owner.
 */
#include "views/hats/hat.h"

#include <algorithm>
#include <filesystem>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/canvas/line_2d.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/shape_picking.h"
#include "engine/canvas/sprite.h"
#include "engine/core/random.h"
#include "engine/gfx/image.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture_cache.h"
#include "engine/input/input_event.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/content/hat_data.h"
#include "rules/settings/player_settings.h"
#include "rules/text/rich_text.h"
#include "views/hats/hat_outline.h"
#include "views/hats/hat_tooltips_data.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/tooltips/tooltips.h"

namespace {

constexpr float kOpaqueAlpha = 0.1f;  // pixels above it belong to the hat's shape
constexpr float kOutlineSpacing = 6.0f;
constexpr float kHoverScale = 1.1f;
constexpr int kHoverSparks = 6;
constexpr int kTriggeredSparks = 16;
constexpr int kSelectedSparks = 50;
constexpr int kMaxSparks = 500;
constexpr Money kMaxCoins = 100;
constexpr double kCoinFreeMargin = 0.5;
constexpr float kStackAngleDegrees = 10.0f;
constexpr float kSelectedGrowth = 0.25f;
constexpr double kSelectedGrowSeconds = 0.2;
constexpr double kSelectedTurnSeconds = 1.0;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr engine::Vec2 kPictureSize{256.0f, 256.0f};
constexpr float kLabelWidth = 400.0f;

// The label is 400 wide and shifted left by 200, so its centred text sits over the hat's origin.
// It starts hidden; the methods that fill it show it.
std::unique_ptr<RichTextLabelCustomFX> label_make(engine::TextServices& text, std::string name,
                                                  float y) {
  auto label = outlined_label_make(text, {36, 10}, std::move(name));
  label->set_position({-kLabelWidth * 0.5f, y});
  label->set_size({kLabelWidth, 60.0f});
  label->set_fit_content(true);
  label->hide();
  return label;
}

// For reading files directly, past the texture cache, which takes paths relative to its root.
std::string full_path(const engine::TextureCache& textures, const std::string& path) {
  return textures.get_root().empty() ? path : textures.get_root() + "/" + path;
}

}  // namespace

Hat::Hat(Stage& stage, engine::AudioServer& audio, const HatServices& services)
    : engine::PickableArea("Hat"),
      tooltips(std::make_unique<Tooltips>(*this, services.tooltips)),
      textures_(stage.textures()),
      services_(services),
      sounds_(audio) {
  parts_.image = add_child(std::make_unique<engine::Sprite>("HatImage"));
  // Each hat has its own material, so raising the alpha on hover does not light up other hats.
  auto outline = std::make_shared<engine::Material>(engine::Material::Effect::OUTLINE);
  outline->set_parameter("outline_width", 6.0f);
  parts_.image->set_material(std::move(outline));

  parts_.particles = add_child(std::make_unique<engine::ParticleEmitter>("HatParticles"));
  parts_.particles->set_texture(textures_.get("fx/spark.png"));
  parts_.particles->set_particle_size(10.0f);

  // Serves as a template: fx_coin duplicates it for each payout and starts the copy, so payouts
  // that overlap do not cut each other short.
  parts_.coins = add_child(std::make_unique<engine::ParticleEmitter>("Coins"));
  parts_.coins->set_texture(textures_.get("icons/icon_coin.png"));
  engine::ParticleSettings& coin = parts_.coins->settings();
  coin.one_shot = true;
  coin.explosiveness = 1.0f;
  coin.lifetime = 1.0;
  // y grows downwards, so the coins shoot up and gravity pulls them back. Straight up at 650, a
  // coin climbs about 650 * 650 / (2 * 1200) = 176 px.
  coin.direction = {0.0f, -1.0f};
  coin.spread_degrees = 40.0f;
  coin.speed_min = 350.0f;
  coin.speed_max = 650.0f;
  coin.gravity = {0.0f, 1200.0f};

  parts_.name_label = add_child(label_make(stage.text_services(), "Name", -30.0f));
  parts_.price_label = add_child(label_make(stage.text_services(), "Price", kPictureSize.y * 0.5f));

  parts_.locked_icon = add_child(std::make_unique<engine::Sprite>("Locked"));
  parts_.locked_icon->set_texture(textures_.get("icons/icon_lock.png"));
  parts_.locked_icon->set_scale({1.5f, 1.5f});
  parts_.locked_icon->hide();

  parts_.debug_stack_info = add_child(std::make_unique<engine::Line2D>("DebugStackInfo"));
  parts_.debug_stack_info->set_width(4.0f);
  parts_.debug_stack_info->set_default_color(engine::Color(1.0f, 0.2f, 0.2f));
  parts_.debug_stack_info->hide();

  // The markers sit at the picture's side edges, 128 px from its centre; on_ready hands both to
  // the tooltips as main and alternative place.
  marker_right_ = add_child(std::make_unique<engine::Node2D>("TooltipsMarkerRight"));
  marker_right_->set_position({kPictureSize.x * 0.5f, 0.0f});
  marker_left_ = add_child(std::make_unique<engine::Node2D>("TooltipsMarkerLeft"));
  marker_left_->set_position({-kPictureSize.x * 0.5f, 0.0f});

  mouse_entered.connect(this, &Hat::on_mouse_entered);
  mouse_exited.connect(this, &Hat::on_mouse_exited);
  input_event.connect(this, [this](const engine::InputEvent& event) { input_event_handle(event); });
}

Hat::~Hat() = default;

engine::Tween* Hat::hover_tween() const {
  return hover_tween_.get();
}
engine::Tween* Hat::selected_tween() const {
  return selected_tween_.get();
}

void Hat::on_enter_tree() {
  engine::ShapePicking::enable_for(*this);
}

void Hat::on_ready() {
  // Once, not on every entry: a hat that the stack moves keeps its stacked scale.
  tooltips->marker = marker_right_;
  tooltips->marker_alt = marker_left_;
  tooltips->anchor = Anchor::MIDDLE_AUTO;
  // The outline material's alpha stays 0 until hover_on raises it to 1.
  image_alpha_set(0.0f);
  parts_.price_label->hide();
  set_scale(my_scale);
}

void Hat::process(double delta) {
  tooltips->process(delta);
}

// Hats in a pile can lie under the pointer together, so a stacked hat only sets the flag. The
// flags are what hat_stack::hovered_hat needs to choose a single hat.
void Hat::on_mouse_entered() {
  hovering = true;
  if (!is_stacked) hover_on();
}

// Unlike entering, leaving ends the hover for stacked hats too.
void Hat::on_mouse_exited() {
  hovering = false;
  hover_off();
}

void Hat::image_alpha_set(float alpha) {
  if (engine::Material* material = parts_.image->get_material())
    material->set_parameter("alpha", alpha);
}

void Hat::name_text_set() {
  if (hat_data) {
    parts_.name_label->set_text(
        "[center]" + RichText::process_all(hat_name_markup(*hat_data, false)) + "[/center]");
  }
}

// The old data is disconnected first, so it can no longer trigger effects here, and setting the
// same data twice does not connect it twice. With null the method stops after that, and the last
// picture and shape stay.
void Hat::hat_data_set(std::shared_ptr<HatData> new_hat_data) {
  if (hat_data) {
    hat_data->updated.disconnect(this);
    hat_data->triggered.disconnect(this);
    hat_data->money_collected.disconnect(this);
  }
  hat_data = std::move(new_hat_data);
  if (!hat_data) return;

  image_path_ = "hats/images/" + hat_data->key + ".png";
  if (!std::filesystem::exists(full_path(textures_, image_path_))) {
    // Shown as the first hat with its own name on it.
    image_path_ = kFallbackImage;
    name_text_set();
    parts_.name_label->show();
    // Records that the label is shown only in place of a picture. The next hat with a picture
    // hides it again, but a name shown by codex_set stays, because that method clears the flag.
    fallback_name_ = true;
  } else if (fallback_name_) {
    // The name stood for the previous hat's missing picture; this one has its own.
    parts_.name_label->hide();
    fallback_name_ = false;
  }
  parts_.image->set_texture(textures_.get(image_path_));
  // The mask needs the pixels, so the file is read here as an image besides the cached texture. If
  // it can't be read, the mask is empty.
  const std::optional<engine::Image> picture =
      engine::Image::load_file(full_path(textures_, image_path_));
  opaque_mask_ = picture ? engine::BitMask::from_alpha(*picture, kOpaqueAlpha) : engine::BitMask();
  // Must come after the texture and the mask are set, since it reads both.
  generate_collision();

  // Only marked here; the tooltips are built at the next hover, so repeated updates cost one
  // rebuild.
  tooltips_dirty = true;
  hat_data->updated.connect(this, [this] { tooltips_dirty = true; });
  hat_data->triggered.connect(this, [this] { particles_burst(kTriggeredSparks); });
  hat_data->money_collected.connect(this, [this](Money amount) { fx_coin(amount); });
}

// Replaces the collision polygons with ones traced from the opacity mask, placed as the image is
// drawn now. Call it again if the mask, or the image's offset or transform, changes for good.
void Hat::generate_collision(float lod) {
  for (const engine::CollisionPolygon* polygon : get_collision_polygons()) {
    remove_child(const_cast<engine::CollisionPolygon*>(polygon));
  }
  HatImagePlacement placement;
  // Without a texture, the mask's own size stands in for the picture's.
  placement.size = parts_.image->get_texture().empty()
                       ? engine::Vec2(static_cast<float>(opaque_mask_.width()),
                                      static_cast<float>(opaque_mask_.height()))
                       : parts_.image->get_texture().size();
  placement.centered = parts_.image->is_centered();
  placement.offset = parts_.image->get_offset();
  placement.transform = parts_.image->get_transform();
  std::vector<engine::Vec2> outline;
  for (auto& polygon : hat_collision_polygons(opaque_mask_, lod, placement)) {
    // Sampled before the polygon is moved into its node below, which would leave nothing to
    // sample. The points of all polygons are gathered into one outline.
    const std::vector<engine::Vec2> points = sample_polygon_outline(polygon, kOutlineSpacing);
    outline.insert(outline.end(), points.begin(), points.end());
    add_child(std::make_unique<engine::CollisionPolygon>(std::move(polygon)));
  }

  engine::ParticleSettings& sparks = parts_.particles->settings();
  sparks.shape = engine::EmissionShape::DIRECTED_POINTS;
  sparks.points = outline_emission_points(outline);
  sparks.amount = kTriggeredSparks;
  sparks.one_shot = true;
  sparks.explosiveness = 1.0f;
  sparks.lifetime = 0.5;
  sparks.speed_min = 200.0f;
  sparks.speed_max = 550.0f;
  sparks.spread_degrees = 12.0f;
  sparks.gravity = {};
  parts_.particles->set_position({});
  // Setting up must not set off a burst; particles_burst starts one through restart().
  parts_.particles->set_emitting(false);
}

// The amount is held to 1..500 and stays in the settings until the next burst sets its own.
void Hat::particles_burst(int amt) {
  parts_.particles->settings().amount = std::clamp(amt, 1, kMaxSparks);
  parts_.particles->restart();
}

// Sets the flag itself, so that an owner can call it without a pointer event, for instance when a
// hat gets the focus.
void Hat::hover_on() {
  hovering = true;
  sounds_.drop->set_pitch_scale(static_cast<float>(engine::global_rng().randf_range(0.9, 1.1)));
  sounds_.drop->play();
  particles_burst(kHoverSparks);
  image_alpha_set(1.0f);
  tween_to_scale({kHoverScale, kHoverScale}, true);
  // The data must be fresh before listeners of tooltip_on run and before the tooltips are enabled.
  if (tooltips_dirty) tooltips_data_update();
  tooltip_on.emit();
  tooltips->enabled = true;
}

void Hat::hover_off() {
  hovering = false;
  image_alpha_set(0.0f);
  tween_to_scale({1.0f, 1.0f});
  tooltips->enabled = false;
}

// Scales the image alone, so the hat's own scale, which stack() sets, and its collision polygons
// stay as they are. With overshoot, a target of 1.1 first goes to 1.1 * 1.1 = 1.21 and then
// settles at 1.1, taking hover_time for each part.
void Hat::tween_to_scale(engine::Vec2 target_scale, bool overshoot) {
  // Two tweens must not drive the same scale at once.
  if (engine::Tween* running = hover_tween_.get()) running->kill();
  // Tweens need the tree; outside it the final scale is set directly.
  if (!is_inside_tree()) {
    parts_.image->set_scale(target_scale);
    return;
  }
  engine::Tween* tween = create_tween();
  if (overshoot) {
    tween
        ->tween_property(parts_.image, &engine::Sprite::get_scale, &engine::Sprite::set_scale,
                         target_scale * kHoverScale, hover_time)
        .set_trans(engine::Trans::SINE)
        .set_ease(engine::Ease::OUT);
  }
  tween
      ->tween_property(parts_.image, &engine::Sprite::get_scale, &engine::Sprite::set_scale,
                       target_scale, hover_time)
      .set_trans(engine::Trans::SINE)
      .set_ease(engine::Ease::OUT);
  hover_tween_ = tween;
}

void Hat::input_event_handle(const engine::InputEvent& event) {
  bool press = false;
  if (const auto* button = event.get_if<engine::MouseButtonEvent>()) {
    // A touch also arrives as the system's mouse press: only the touch counts then.
    press = button->pressed && button->button == engine::MOUSE_BUTTON_LEFT && !button->from_touch;
  } else if (const auto* touch = event.get_if<engine::TouchEvent>()) {
    // Touch drags do not count as presses.
    press = touch->pressed && !touch->drag;
  }
  if (!press) return;
  pressed.emit();
  // In translator mode a press makes the next hover rebuild the tooltips, even if the hat data has
  // not changed.
  if (services_.settings && services_.settings->translator) tooltips_dirty = true;
}

// Marks the hat as part of a pile and prepares what the pile's layout needs. The anchors are
// multiplied by stack_scale because the layout expects them at the size the hat is shown, not at
// picture size.
void Hat::stack(bool random_angle) {
  is_stacked = true;
  if (hat_data) {
    lower_pos = hat_data->lower_pos * stack_scale;
    upper_pos = hat_data->upper_pos * stack_scale;
  }
  set_scale({stack_scale, stack_scale});
  // Up to 10 degrees either way, about 0.17 radians. Without it stack_angle keeps its value.
  if (random_angle) {
    stack_angle = static_cast<float>(
                      engine::global_rng().randf_range(-kStackAngleDegrees, kStackAngleDegrees)) *
                  kDegreesToRadians;
  }
}

void Hat::price_set(Money price) {
  parts_.price_label->set_text("[center]" + RichText::get_money_str(price) + "[/center]");
  parts_.price_label->show();
}

void Hat::codex_set() {
  // Clearing the flag makes the name permanent: a later hat_data_set that finds a picture won't
  // hide it.
  fallback_name_ = false;
  name_text_set();
  parts_.name_label->show();
  if (locked || mystery) {
    // Black with full alpha turns the picture into a silhouette and keeps its transparent parts. A
    // mystery hat gets only this; the lock icon is for locked ones.
    parts_.image->set_self_modulate(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    parts_.name_label->hide();
  }
  if (locked) parts_.locked_icon->show();
}

void Hat::fx_selected() {
  sounds_.selected->play();
  if (engine::Tween* running = selected_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  // Without a tween only the sound plays, and the sparks are skipped too.
  if (!tween) return;
  // Growth is relative to the present scale: a hat at 1 grows to 1.25.
  const engine::Vec2 grown = get_scale() + engine::Vec2(kSelectedGrowth, kSelectedGrowth);
  tween->tween_property(this, &Hat::get_scale, &Hat::set_scale, grown, kSelectedGrowSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // Runs beside the growth. The target is an absolute angle, so a hat at rotation 0 makes one full
  // turn.
  tween->parallel()
      ->tween_property(this, &Hat::get_rotation, &Hat::set_rotation, 360.0f * kDegreesToRadians,
                       kSelectedTurnSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  // Waits for the longer turn, so the whole effect takes 1.0 + 0.2 = 1.2 seconds. It ends at scale
  // 1, not at the scale it began with.
  tween->chain()
      ->tween_property(this, &Hat::get_scale, &Hat::set_scale, engine::Vec2(1.0f, 1.0f),
                       kSelectedGrowSeconds)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  selected_tween_ = tween;
  particles_burst(kSelectedSparks);
}

void Hat::fx_hatfall() {
  sounds_.fall->play();
}

void Hat::fx_coin(Money amount) {
  std::unique_ptr<engine::ParticleEmitter> copy = parts_.coins->duplicate();
  engine::ParticleSettings& burst = copy->settings();
  // Clamped as Money before the cast, so a huge amount cannot overflow the int: 250 gives 100
  // coins, and 0 still gives one.
  burst.amount = static_cast<int>(std::clamp<Money>(amount, 1, kMaxCoins));
  burst.one_shot = true;
  // Coins follow the hat's size: at scale 0.5 they range from 0.375 to 0.5.
  burst.scale_min = 0.75f * get_scale().x;
  burst.scale_max = get_scale().x;
  const double lifetime = burst.lifetime;
  engine::ParticleEmitter* emitter = add_child(std::move(copy));
  // Puts the copy right after its template among the children, rather than last.
  move_child(emitter, parts_.coins->get_index() + 1);
  emitter->restart();
  // The copy frees itself half a second after its coins have died, 1.5 seconds in all. If there is
  // no tween to wait with, it is freed straight away so that copies do not pile up.
  if (engine::Tween* timer = emitter->create_tween()) {
    timer->tween_interval(lifetime + kCoinFreeMargin);
    timer->tween_callback([emitter] { emitter->queue_free(); });
  } else {
    emitter->queue_free();
  }
}

void Hat::tooltips_data_update() {
  tooltips_dirty = false;
  if (!hat_data) {
    tooltips->data.clear();
    return;
  }
  const PlayerSettings* settings = services_.settings;
  tooltips->data =
      hat_tooltips_data(*hat_data, {.mystery = mystery,
                                    .locked = locked,
                                    .type_icons = !settings || settings->tooltips_type_icons,
                                    .registry = services_.game_data});
}

void Hat::debug_show_stack_info() {
  // Takes the unscaled anchors from the data, since the line is a child of the hat and already
  // gets its scale.
  if (hat_data) parts_.debug_stack_info->set_points({hat_data->upper_pos, hat_data->lower_pos});
  parts_.debug_stack_info->show();
}
