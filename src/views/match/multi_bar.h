// MultiBar: the match room's display of the streak multiplier. A bar fills with the round's
// experience toward the next multiplier threshold, a wavy coloured text shows the multiplier
// from 2 upward with particles around it, a glow rides the end of the fill and ticks rise in
// pitch while it fills. The room hands it every new experience value; the bar works the
// multiplier out by the room's own rule and climbs or drains toward it level by level. It
// tells the room nothing.
//
//   auto* bar = panel->add_child(std::make_unique<MultiBar>(stage, audio));
//   bar->xp_limits = cat.xp_limits_for(difficulty);
//   bar->bar_xp_update(room.xp);
#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "rules/core/money.h"

namespace engine {
class AudioPlayer;
class AudioServer;
class Panel;
class ParticleEmitter;
class Tween;
}  // namespace engine
class RichTextLabelCustomFX;
class Stage;

struct MultiBarParts {
  RichTextLabelCustomFX* multi_text = nullptr;   // "MultiText"
  engine::ParticleEmitter* particles = nullptr;  // "Particles", around the text
  engine::Panel* bar = nullptr;                  // "Bar", the frame
  engine::Panel* bar_inner = nullptr;            // "BarInner", the fill
  engine::ParticleEmitter* bar_glow = nullptr;   // "BarGlow", at the fill's end
};

class MultiBar : public engine::Control {
 public:
  static constexpr float kFramePadding = 36.0f;  // the frame around the fill, both sides
  static constexpr engine::Vec2 kSize{460.0f, 110.0f};

  MultiBar(Stage& stage, engine::AudioServer& audio);
  ~MultiBar() override;

  // --- Settings (the room's) ---
  std::vector<Money> xp_limits{100, 250, 500, 800, 1200, 1600, 2200, 3000, 4000, 5600, 8000};

  // --- Operations ---
  // A new experience value: the multiplier and fill it means, then the animation toward them
  // (with ticks when it grew by 50 or more).
  void bar_xp_update(Money new_xp);
  // Measures the bar again and follows the current experience.
  void bar_resize();
  // Fits the particles' emission box to the text.
  void particles_resize();
  // The "match_game" tutorial's first slide: the title over the bar, above the dimming.
  void tutorial_display_on();
  void tutorial_display_off();

  // --- State ---
  Money xp = 0;
  float bar_width = 0.0f;
  float bar_inner_width_min = 10.0f;
  float bar_inner_width_target = 0.0f;
  int multi_current = 1;
  int multi_target = 1;
  int pitch_scale = 0;

  float fill_width() const;
  const MultiBarParts& parts() const { return parts_; }
  const engine::AudioPlayer& sound_xp() const { return *sound_xp_; }
  // Ticks played since the bar was made (the tick sound restarts on each).
  int ticks_played() const { return ticks_played_; }
  bool animating() const;

  void on_enter_tree() override;

 private:
  void parts_make(Stage& stage);
  void fx_bar_update(bool sound = true);
  void fx_bar_filled();
  void fx_bar_drained();
  void fx_set();
  void fx_color(const engine::Color& colour);
  void fx_play_xp_ticks(double duration, double fill_ratio = 1.0);
  void fill_set(float width);

  MultiBarParts parts_;
  std::unique_ptr<engine::AudioPlayer> sound_xp_;
  engine::ObjectRef<engine::Tween> bar_tween_;
  int ticks_played_ = 0;
};
