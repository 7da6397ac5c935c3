/*
 * Turns an experience total into a multiplier level and a fill width, then moves the drawn bar
 * toward both. bar_xp_update works out the targets and fx_bar_update closes the gap one tween at a
 * time: a full fill raises multi_current, a drain lowers it, and the end of that tween calls
 * fx_bar_update again until level and width agree. multi_current and the width of bar_inner are
 * what is on screen, multi_target and bar_inner_width_target where it is heading, so a new value
 * can arrive in mid-animation.
 */
#include "views/match/multi_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/gfx/gradient.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/tween.h"
#include "media/audio/sound_player.h"
#include "media/stage/stage.h"
#include "rules/content/utils.h"
#include "rules/content/xp_thresholds.h"
#include "rules/core/timings.h"
#include "views/match/multi_bar_look.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

constexpr const char* kSoundXp = "audio/sfx/multi_tick.wav";
constexpr Money kTicksFromGain = 50;
constexpr int kTicksPerFill = 10;
constexpr double kTickPitchBase = 0.9;
constexpr double kTickPitchStep = 0.05;
constexpr double kDrainShare = 0.25;
constexpr float kWidthEpsilon = 0.01f;
constexpr int kTutorialZ = 101;
constexpr float kTextHeight = 64.0f;
constexpr float kBarTop = 62.0f;
constexpr float kBarHeight = 44.0f;
constexpr float kFillTop = 12.0f;
constexpr float kFillHeight = 20.0f;
const engine::Color kFrameColour = engine::Color::from_rgba8(0x2b, 0x1d, 0x3a);

std::string tr(const std::string& key) {
  return engine::translation_server().tr(key);
}

}  // namespace

MultiBar::MultiBar(Stage& stage, engine::AudioServer& audio)
    : Control("MultiBar"), sound_xp_(sound_player_make(audio, kSoundXp)) {
  set_size(kSize);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_make(stage);
}

MultiBar::~MultiBar() = default;

void MultiBar::parts_make(Stage& stage) {
  parts_.multi_text =
      add_child(std::make_unique<RichTextLabelCustomFX>(stage.text_services(), "MultiText"));
  parts_.multi_text->set_font_size(44);
  parts_.multi_text->set_outline(10, engine::BLACK);
  parts_.multi_text->set_position({0.0f, 0.0f});
  parts_.multi_text->set_size({kSize.x, kTextHeight});
  parts_.multi_text->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.multi_text->hide();

  parts_.particles = add_child(std::make_unique<engine::ParticleEmitter>("Particles"));
  engine::ParticleSettings& sparks = parts_.particles->settings();
  sparks.shape = engine::EmissionShape::BOX;
  sparks.lifetime = 0.8;
  sparks.gravity = {0.0f, -40.0f};
  sparks.speed_min = 10.0f;
  sparks.speed_max = 40.0f;
  sparks.scale_min = 0.6f;
  sparks.scale_max = 1.4f;
  parts_.particles->hide();

  parts_.bar = add_child(std::make_unique<engine::Panel>("Bar"));
  parts_.bar->set_position({0.0f, kBarTop});
  parts_.bar->set_size({kSize.x, kBarHeight});
  parts_.bar->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.bar->style().bg_color = kFrameColour;
  parts_.bar->style().corner_radius = {16, 16, 16, 16};
  parts_.bar->style().border_color = engine::BLACK;
  parts_.bar->style().set_border_width_all(3.0f);

  parts_.bar_inner = parts_.bar->add_child(std::make_unique<engine::Panel>("BarInner"));
  parts_.bar_inner->set_position({kFramePadding / 2.0f, kFillTop});
  parts_.bar_inner->set_size({bar_inner_width_min, kFillHeight});
  parts_.bar_inner->set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_.bar_inner->style().corner_radius = {8, 8, 8, 8};

  parts_.bar_glow = parts_.bar->add_child(std::make_unique<engine::ParticleEmitter>("BarGlow"));
  engine::ParticleSettings& glow = parts_.bar_glow->settings();
  glow.amount = 12;
  glow.lifetime = 0.4;
  glow.direction = {0.0f, -1.0f};
  glow.spread_degrees = 60.0f;
  glow.speed_min = 20.0f;
  glow.speed_max = 60.0f;
  glow.gravity = {};
  glow.scale_min = 0.5f;
  glow.scale_max = 1.2f;
  parts_.bar_glow->set_position(
      {kFramePadding / 2.0f + bar_inner_width_min, kFillTop + kFillHeight / 2.0f});
  parts_.bar_glow->set_emitting(false);

  // Both handlers reach into the parts made above, bar_resize through fill_width and fill_set, so
  // they are connected once those exist.
  parts_.bar->resized.connect(this, [this] { bar_resize(); });
  parts_.multi_text->resized.connect(this, [this] { particles_resize(); });
}

void MultiBar::on_enter_tree() {
  // bar_width stays 0 until the bar is measured, so experience set before that has settled its
  // multiplier without animation, and bar_resize now starts the fill inside that level. fx_set
  // comes last to draw the look of multi_current.
  particles_resize();
  bar_resize();
  fx_set();
}

float MultiBar::fill_width() const {
  return parts_.bar_inner->get_size().x;
}

bool MultiBar::animating() const {
  const engine::Tween* tween = bar_tween_.get();
  return tween && tween->is_running();
}

void MultiBar::fill_set(float width) {
  // The glow is placed in the bar's coordinates, at the right end of the fill: a width of 217 puts
  // it at x = 18 + 217 = 235.
  parts_.bar_inner->set_size({width, kFillHeight});
  parts_.bar_glow->set_position({kFramePadding / 2.0f + width, kFillTop + kFillHeight / 2.0f});
}

// --- Layout ---

void MultiBar::particles_resize() {
  const engine::Rect2 rect = parts_.multi_text->get_rect();
  parts_.particles->set_position(rect.position + rect.size * 0.5f);
  parts_.particles->settings().box_extents = {rect.size.x / 2.0f, rect.size.y / 3.0f};
}

void MultiBar::bar_resize() {
  // A bar of 460 less the padding of 36 leaves 424 for a full fill. Passing the unchanged xp makes
  // a gain of 0, so the target is worked out again without asking for ticks.
  bar_width = parts_.bar->get_size().x - kFramePadding;
  bar_xp_update(xp);
}

// --- Experience ---

void MultiBar::bar_xp_update(Money new_xp) {
  // Compared before xp is overwritten, or the gain would be 0.
  const bool sound = money_add(new_xp, -xp) >= kTicksFromGain;
  xp = new_xp;
  const XpStep step = xp_step(xp, xp_limits);
  multi_target = step.multiplier;
  const double span = static_cast<double>(step.next - step.start);
  // A step with no span counts as no progress, which avoids dividing by zero. Halfway between two
  // thresholds on a width of 424 the target is 10 + 0.5 * 414 = 217, since the fill starts at its
  // minimum width and not at nothing.
  const double progress = span > 0 ? static_cast<double>(xp - step.start) / span : 0.0;
  bar_inner_width_target = static_cast<float>(
      bar_inner_width_min + progress * (static_cast<double>(bar_width) - bar_inner_width_min));
  fx_bar_update(sound);
}

// Makes one move toward the targets and leaves the next to that move's end. From level 1 to 3 it
// fills the bar twice, restarting at the minimum after each fill, and then eases to the target
// width.
void MultiBar::fx_bar_update(bool sound) {
  const float width = fill_width();
  if (multi_current == multi_target && std::abs(width - bar_inner_width_target) < kWidthEpsilon) {
    // Settled already (a fill that ended right on the target): the glow and the pitch rest.
    parts_.bar_glow->set_emitting(false);
    pitch_scale = 0;
    return;
  }
  // A bar that is not laid out (or too narrow to fill) shows its level at once.
  if (bar_width <= bar_inner_width_min) {
    if (engine::Tween* running = bar_tween_.get()) running->kill();
    multi_current = multi_target;
    fill_set(bar_inner_width_min);
    parts_.bar_glow->set_emitting(false);
    pitch_scale = 0;
    fx_set();
    return;
  }
  parts_.bar_glow->set_emitting(true);
  // Two tweens would both write the fill's width, so the old one is stopped; the new one starts
  // from the width and level reached.
  if (engine::Tween* running = bar_tween_.get()) running->kill();
  engine::Tween* tween = create_tween();
  if (!tween) return;
  bar_tween_ = tween;
  const auto fill_to = [this](float w) { fill_set(w); };
  const double fill_time = Timings::multi_bar_fill;
  if (multi_current < multi_target) {
    // r is the part of the bar still to fill, and the time shrinks with it: at 212 of 424 the fill
    // takes half of fill_time, with 5 ticks.
    const double r = (bar_width - width) / bar_width;
    tween->tween_method<float>(fill_to, width, bar_width, r * fill_time)
        .set_ease(engine::Ease::OUT);
    if (sound) fx_play_xp_ticks(r * fill_time, r);
    tween->tween_callback([this] {
      fx_bar_filled();
      fx_bar_update(true);
    });
  } else if (multi_current > multi_target) {
    // Draining takes a quarter of the time that filling the same distance takes: from 217 it is
    // 207 / 424 * 0.25, about 0.12 of fill_time.
    const double duration = (width - bar_inner_width_min) / bar_width * fill_time * kDrainShare;
    tween->tween_method<float>(fill_to, width, bar_inner_width_min, duration)
        .set_ease(engine::Ease::OUT);
    tween->tween_callback([this] { fx_bar_drained(); });
    // Waits for the whole tween, callback included, so the next move sees the lowered level and
    // the full bar that fx_bar_drained left.
    tween->finished.connect(this, [this, sound] { fx_bar_update(sound); });
  } else {
    // Here the fill takes the whole fill_time whatever the distance; r, the distance as a share of
    // the range between the minimum and a full fill, sets the number of ticks and the time they
    // cover.
    const double r = std::abs(bar_inner_width_target - width) / (bar_width - bar_inner_width_min);
    tween->tween_method<float>(fill_to, width, bar_inner_width_target, fill_time)
        .set_trans(engine::Trans::QUAD)
        .set_ease(engine::Ease::OUT);
    if (sound) fx_play_xp_ticks(r * fill_time, r);
    // The pitch goes back to its base here and not in fx_bar_filled, so it keeps rising over a
    // climb of several levels.
    tween->tween_callback([this] {
      parts_.bar_glow->set_emitting(false);
      pitch_scale = 0;
    });
  }
}

void MultiBar::fx_bar_filled() {
  ++multi_current;
  fill_set(bar_inner_width_min);
  fx_set();
}

void MultiBar::fx_bar_drained() {
  --multi_current;
  fill_set(bar_width);
  fx_set();
}

void MultiBar::fx_play_xp_ticks(double duration, double fill_ratio) {
  // A tenth of the bar makes one tick, and a smaller gain still makes one. With 5 ticks the delays
  // are 0, 0.2, 0.4, 0.6 and 0.8 of the duration; the tween is parallel, so each delay counts from
  // the start.
  const int count = std::max(1, static_cast<int>(std::lround(kTicksPerFill * fill_ratio)));
  engine::Tween* ticks = create_tween();
  if (!ticks) return;
  ticks->set_parallel(true);
  for (int i = 0; i < count; ++i) {
    ticks
        ->tween_callback([this] {
          sound_xp_->set_pitch_scale(
              static_cast<float>(kTickPitchBase + pitch_scale * kTickPitchStep));
          sound_xp_->play();
          ++ticks_played_;
          ++pitch_scale;
        })
        .set_delay(i * duration / count);
  }
}

// --- Looks ---

void MultiBar::fx_set() {
  const MultiBarLook look = multi_bar_look(multi_current);
  if (!look.rainbow) fx_color(look.colour);
  if (!look.text) {
    parts_.multi_text->set_text("");
    parts_.multi_text->hide();
    parts_.particles->hide();
    parts_.particles->set_emitting(false);
    return;
  }
  const std::string multi_text =
      Utils::placeholder_fill(tr("MULTI_BAR"), std::to_string(multi_current));
  parts_.multi_text->set_text("[center]" + multi_bar_markup(look, multi_text) + "[/center]");
  parts_.multi_text->show();
  parts_.particles->settings().amount = look.particle_count;
  // From 8 the particles run through the rainbow, each starting at its own hue.
  if (look.rainbow) {
    parts_.particles->settings().color = engine::WHITE;
    parts_.particles->settings().initial_color_ramp =
        engine::Gradient::even({engine::Color(1.0f, 0.3f, 0.3f), engine::Color(1.0f, 0.85f, 0.2f),
                                engine::Color(0.3f, 1.0f, 0.4f), engine::Color(0.3f, 0.6f, 1.0f),
                                engine::Color(0.8f, 0.4f, 1.0f)},
                               engine::Gradient::Interpolation::LINEAR);
  }
  parts_.particles->show();
  parts_.particles->set_emitting(true);
}

void MultiBar::fx_color(const engine::Color& colour) {
  // Clears the rainbow's ramp, which would otherwise stay on the particles when the level drains
  // from 8 to 7.
  parts_.particles->settings().color_ramp = {};
  parts_.particles->settings().initial_color_ramp = {};
  parts_.particles->settings().color = colour;
  parts_.bar_inner->style().bg_color = colour;
  parts_.bar_glow->settings().color = colour;
}

// --- The tutorial ---

void MultiBar::tutorial_display_on() {
  // Borrows the multiplier's own label, which fx_set writes too, so the text on show is that of
  // the latest call.
  parts_.multi_text->set_text("[center][wave amp=30][color=#ed006d]" + tr("MULTI_BAR_TITLE") +
                              "[/color][/wave][/center]");
  parts_.multi_text->show();
  set_z_index(kTutorialZ);
}

void MultiBar::tutorial_display_off() {
  parts_.multi_text->set_text("");
  parts_.multi_text->hide();
  set_z_index(0);
}
