// Hat: the on-screen view of one HatData, wherever a hat is shown: on the cat's stack, among
// the hat room's offers, as the match room's goal, in the codex, the statistics and the
// unlock notifications.
//
// A hat is not a rectangle: the pointer is over it only where its picture is opaque (its
// collision polygons are traced from the picture on every binding). The view shows the
// picture, scales and glows on hover, reports presses, keeps the hat's tooltip boxes, shows a
// price in an offer, carries the two anchors by which hats stack, and plays the hat's
// effects: outline sparks when the hat was triggered, coins when it collected money.
//
//   auto* hat = parent->add_child(std::make_unique<Hat>(stage, audio, services));
//   hat->hat_data_set(hat_data);                    // before or after it enters the tree
//   hat->pressed.connect(this, [this] { ... });
//
// Screens that hold hats leave their full-screen controls' mouse filter at PASS or IGNORE,
// or those controls hide the hats from the pointer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/pickable_area.h"
#include "engine/core/signal.h"
#include "engine/gfx/bit_mask.h"
#include "rules/core/money.h"
#include "views/hats/hat_sounds.h"
#include "views/tooltips/tooltips.h"

namespace engine {
class AudioServer;
class InputEvent;
class Line2D;
class ParticleEmitter;
class Sprite;
class TextureCache;
class Tween;
}  // namespace engine

class GameData;
class HatData;
class PlayerSettings;
class RichTextLabelCustomFX;
class Stage;

// What a hat view reads from the game besides its stage and sound. Null means none; everything
// given must outlive the view.
struct HatServices {
  // The tooltips' type icons and the translator's keys; none: the default settings.
  const PlayerSettings* settings = nullptr;
  const GameData* game_data = nullptr;  // the cards its tooltips explain
  TooltipsServices tooltips;
};

// The nodes a hat view is drawn with, made once when the view is built.
struct HatParts {
  engine::Sprite* image = nullptr;               // "HatImage", material parameter "alpha"
  engine::ParticleEmitter* particles = nullptr;  // "HatParticles"
  engine::ParticleEmitter* coins = nullptr;      // "Coins", the coin template
  RichTextLabelCustomFX* name_label = nullptr;   // "Name"
  RichTextLabelCustomFX* price_label = nullptr;  // "Price"
  engine::Sprite* locked_icon = nullptr;         // "Locked"
  engine::Line2D* debug_stack_info = nullptr;    // "DebugStackInfo"
};

class Hat : public engine::PickableArea {
 public:
  static constexpr const char* kFallbackImage = "hats/images/h001.png";
  static constexpr float stack_scale = 1.3f;  // of a stacked hat, and the factor of its anchors

  // `stage` and `audio` must outlive the view.
  Hat(Stage& stage, engine::AudioServer& audio, const HatServices& services);
  ~Hat() override;

  // --- Signals ---
  engine::Signal<> pressed;     // a left click or a touch on the hat's shape
  engine::Signal<> tooltip_on;  // a hover began

  // --- Binding ---
  // Binds a hat (again, when the hat swap reuses the view): its picture, its collision and
  // its signals; the previous hat's signals no longer reach the view.
  void hat_data_set(std::shared_ptr<HatData> hat_data);

  // --- Operations ---
  // Prepares the view for the stack: stacked scale and anchors, and, with `random_angle`, a
  // new rest angle between -10 and +10 degrees.
  void stack(bool random_angle = false);
  void hover_on();
  void hover_off();
  // The pointer entering and leaving the hat's shape (the hat offer calls them itself too).
  void on_mouse_entered();
  void on_mouse_exited();
  // Shows the price label with the price as a coin amount.
  void price_set(Money price);
  // The codex looks: the name in the rarity colour; locked or undiscovered hats in black.
  void codex_set();
  // Traces the collision polygons from the picture, simplified by `lod`, and sets the outline
  // sparks along them.
  void generate_collision(float lod = 5.0f);
  // One burst of outline sparks (`amt` clamped to 1..500).
  void particles_burst(int amt = 16);
  // A burst of coins (`amount` clamped to 1..100) that frees itself.
  void fx_coin(Money amount = 5);
  // The chosen offer's spin, and the fall sound of an offer that was not chosen.
  void fx_selected();
  void fx_hatfall();
  // The hover scaling of the picture; with `overshoot`, first to 1.1 times the target.
  void tween_to_scale(engine::Vec2 target_scale, bool overshoot = false);
  // Rebuilds the tooltip boxes from the bound hat.
  void tooltips_data_update();
  // Shows the hat data's two anchors as a line.
  void debug_show_stack_info();

  // --- Fields ---
  std::shared_ptr<HatData> hat_data;
  bool is_stacked = false;
  bool hovering = false;
  double hover_time = 0.12;
  bool goal_display = false;  // the match room's goal hat; the view does not read it
  engine::Vec2 my_scale{1.0f, 1.0f};
  bool mystery = false;
  bool locked = false;
  std::unique_ptr<Tooltips> tooltips;
  bool tooltips_dirty = true;
  engine::Vec2 lower_pos;
  engine::Vec2 upper_pos;
  float stack_angle = 0.0f;  // radians

  // The collision polygons made from the picture.
  std::vector<const engine::CollisionPolygon*> collisions() const {
    return get_collision_polygons();
  }
  // The picture's path, after the fallback for a missing one.
  const std::string& image_path() const { return image_path_; }

  // --- Layout ---
  const HatParts& parts() const { return parts_; }
  const HatSounds& sounds() const { return sounds_; }
  // The running animations: the hover scaling and the chosen offer's spin.
  engine::Tween* hover_tween() const;
  engine::Tween* selected_tween() const;

  void on_enter_tree() override;
  void on_ready() override;
  void process(double delta) override;

 private:
  void input_event_handle(const engine::InputEvent& event);
  void image_alpha_set(float alpha);
  void name_text_set();  // the bound hat's name in its rarity colour

  engine::TextureCache& textures_;
  HatServices services_;
  std::string image_path_;
  bool fallback_name_ = false;  // the name label shows because the picture is missing
  engine::BitMask opaque_mask_;
  HatParts parts_;
  engine::Node2D* marker_right_;
  engine::Node2D* marker_left_;
  HatSounds sounds_;
  engine::ObjectRef<engine::Tween> hover_tween_;
  engine::ObjectRef<engine::Tween> selected_tween_;
};
