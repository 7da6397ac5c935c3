// BoosterItem: the view of one booster pack, in its shop slot or in the opening overlay.
//
// A box in the pack's rarity colour (three panels: depth, box and lip) with the icons of its
// card types, its rarity pips, its number of sets "x%d" and, below, its price; a tooltip box
// names and explains it. The view reports presses; the shop decides what they do.
//
//   auto* item = area->add_child(std::make_unique<BoosterItem>(stage, audio, services));
//   item->booster_data_set(booster_data);
//   item->pressed.connect(room, [room](BoosterItem& item) { ... });
#pragma once

#include <memory>

#include "engine/canvas/control.h"
#include "engine/core/math2d.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "rules/shop/booster_data.h"
#include "views/tooltips/tooltips.h"

namespace engine {
class AudioPlayer;
class AudioServer;
class Panel;
class ParticleEmitter;
class Tween;
}  // namespace engine
class PlayerRun;
class RichTextLabelCustomFX;
class Stage;

struct BoosterItemServices {
  const PlayerRun* run = nullptr;  // whose cat snacks pay for it; none: nothing to pay with
  TooltipsServices tooltips;
};

// The parts the code uses, made once.
struct BoosterItemParts {
  engine::Control* visual = nullptr;  // scaled, turned and shaken as one
  engine::Panel* depth = nullptr;
  engine::Panel* box = nullptr;
  engine::Panel* lip = nullptr;
  engine::Panel* tile = nullptr;           // the plate the count stands on
  RichTextLabelCustomFX* label = nullptr;  // the type icons
  RichTextLabelCustomFX* stars = nullptr;  // the rarity pips
  RichTextLabelCustomFX* count = nullptr;  // "x%d"
  RichTextLabelCustomFX* price = nullptr;
  engine::ParticleEmitter* dust = nullptr;  // under the pack: its drop and its clicks
  engine::ParticleEmitter* open_sparks = nullptr;
  engine::ParticleEmitter* open_glow = nullptr;
  engine::ParticleEmitter* click_hint = nullptr;  // restarted by the opening overlay
  engine::Control* marker_right = nullptr;
  engine::Control* marker_left = nullptr;
};

class BoosterItem : public engine::Control {
 public:
  static constexpr engine::Vec2 kSize{180.0f, 230.0f};

  // `stage` and `audio` must outlive the view.
  BoosterItem(Stage& stage, engine::AudioServer& audio, const BoosterItemServices& services);
  ~BoosterItem() override;

  engine::Signal<BoosterItem&> pressed;  // a left click, a touch, or accept while hovered

  void booster_data_set(BoosterDataPtr booster_data);
  // While a free pack is left the price reads 0.
  void free_purchase_set(bool flag);
  // Disabled when bought or too dear; a bought pack takes neither the pointer nor the focus.
  void purchase_check();
  void hover_on();
  void hover_off();

  // Effects: the drop and a click raise dust, the opening bursts.
  void fx_drop();
  void fx_click();
  void fx_open();
  void fx_spin(double spin_amount = 900.0, double duration = 0.3, double start_deg = 0.0);

  BoosterDataPtr booster_data;
  engine::Vec2 base_scale{1.0f, 1.0f};
  bool hovering = false;
  bool opening_display = false;  // the pack inside the opening overlay
  int clicks = 0;
  bool disabled = false;
  bool free_purchase = false;

  const BoosterItemParts& parts() const { return parts_; }
  Tooltips& tooltips() { return *tooltips_; }

  void on_enter_tree() override;
  void process(double delta) override;
  void gui_input(const engine::InputEvent& event) override;

 private:
  void parts_make(Stage& stage);
  void price_update();

  BoosterItemServices services_;
  BoosterItemParts parts_;
  std::unique_ptr<Tooltips> tooltips_;
  std::unique_ptr<engine::AudioPlayer> sound_click_;
  std::unique_ptr<engine::AudioPlayer> sound_drop_;
  std::unique_ptr<engine::AudioPlayer> sound_open_;
  std::unique_ptr<engine::AudioPlayer> sound_open_burst_;
  engine::ObjectRef<engine::Tween> hover_tween_;
  engine::ObjectRef<engine::Tween> spin_tween_;
};
