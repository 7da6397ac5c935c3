// HatStack: the run's cat with its won hats piled on its head.
//
// Each hat rests on the one below by its two anchors, so the pile leans and bends; the pile
// swings gently, more the higher a hat sits; a pile too tall for the view zooms out down to
// `min_scale` and then scrolls; the hats under the pointer show their tooltips; the cat
// blinks, looks at the pointer, breathes, moves its mouth and tail, and can be petted. The
// stack only shows hats: it never changes the run.
//
//   auto* stack = parent->add_child(std::make_unique<HatStack>(services));
//   stack->set_size(area);                       // the view; the cat stands at its bottom
//   stack->cat_data_set(cat);                    // once, before its first frame
//   stack->hats_initial_drop_set(run_hats);      // the cat comes in and the hats drop
//   stack->hat_add(won_hat);
//
// The stack lets the pointer through to the hats inside it (mouse filter PASS) unless
// `hover_enabled` is off; screens around it keep their full-screen controls at PASS or IGNORE.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/control.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/input/input_listener.h"
#include "rules/content/content_enums.h"
#include "views/hat_stack/hat_key_deck.h"
#include "views/hats/hat.h"

namespace engine {
class AudioPlayer;
class AudioServer;
class Node2D;
class PickableArea;
class Tween;
}  // namespace engine

class CatData;
class CatFigure;
class Hat;
class HatData;
class InputExt;
class Stage;
class TextureButtonExt;

// What the stack needs from the game.
struct HatStackServices {
  Stage& stage;
  engine::AudioServer& audio;
  HatServices hats;  // the hat views'
  // The profile's condition-unlock event (a completed petting sends CAT_PET).
  std::function<void(UnlockEvent)> unlock_event;
  // The input-device layer: its focus mode and its device detection; none: mouse only.
  InputExt* input_ext = nullptr;
  // Every hat definition's key, and a new hat of a key, for the key that drops random hats.
  std::vector<std::string> hat_keys;
  std::function<std::shared_ptr<HatData>(const std::string&)> hat_from_key;
};

// The stack's own nodes, made once when it is built; the hats come and go.
struct HatStackParts {
  engine::Node2D* cat_node = nullptr;               // "CatNode"
  engine::PickableArea* cat_click_shape = nullptr;  // "CatNode/CatClickShape"
  CatFigure* cat_figure = nullptr;
  TextureButtonExt* zoom_toggle = nullptr;   // "ZoomToggle"
  TextureButtonExt* swing_toggle = nullptr;  // "SwingToggle"
};

class HatStack : public engine::Control, public engine::InputListener {
 public:
  static constexpr const char* kMeowSounds[3] = {"audio/sfx/meow_1.wav", "audio/sfx/meow_2.wav",
                                                 "audio/sfx/meow_3.wav"};
  static constexpr const char* kZoomInIcon = "gui/zoom_in.png";
  static constexpr const char* kZoomOutIcon = "gui/zoom_out.png";
  static constexpr const char* kSwingOnIcon = "gui/stop_icon.png";
  static constexpr const char* kSwingOffIcon = "gui/arrow_right.png";

  explicit HatStack(HatStackServices services);
  ~HatStack() override;

  // --- Signals ---
  engine::Signal<const std::string&> focus_give;  // controller focus leaves the pile
  engine::Signal<const CatData&> cat_pet;         // a petting animation has ended

  // --- Operations ---
  // The cat is a definition of the registry, which outlives the stack.
  void cat_data_set(const CatData* cat_data);
  void hats_initial_drop_set(const std::vector<std::shared_ptr<HatData>>& hat_data_list);
  void hat_add(std::shared_ptr<HatData> hat_data);
  void hat_swap_visual(const std::shared_ptr<HatData>& old_hat_data,
                       const std::shared_ptr<HatData>& new_hat_data);
  void cat_hide();
  void focus_take();
  void stack_zoom_toggle();
  void stack_swing_toggle();
  void resize();
  void fx_idle();
  void fx_stretch();
  void fx_jump();
  // A press on the cat: one of the two petting animations at random, unless one runs.
  void cat_pet_start();

  // --- Settings ---
  std::function<std::unique_ptr<Hat>()> hat_scene;  // makes a hat view
  float hat_rotation_degrees = 1.25f;
  double hat_rotation_period = 8.0;
  bool hat_random_angle = true;
  float eye_follow_speed = 10.0f;
  bool hover_enabled = true;
  bool scale_enabled = true;
  float min_scale = 0.6f;
  float stack_move_speed = 2.0f;
  float stack_scroll_delta = 50.0f;
  bool blink_enabled = true;
  double blink_time = 0.12;

  // --- State ---
  const CatData* cat_data = nullptr;
  std::vector<Hat*> hats;           // landed, bottom first
  std::vector<Hat*> hats_dropping;  // still falling, in the order they were added
  std::vector<engine::Vec2> hat_lower_positions;
  double hat_rotation_timer = 0.0;
  bool stack_swing = true;
  float stack_total_height = 0.0f;
  float stack_target_scroll_offset_y = 0.0f;
  bool stack_zooming_out = false;
  engine::Vec2 stack_target_pos;
  float hat_drop_pitch = 1.0f;
  Hat* hat_hover = nullptr;
  bool hat_focusing = false;
  int hat_focus_i = 0;
  bool cat_hovered = false;
  bool cat_hidden = false;
  bool jump_in_progress = false;

  // What the current settings and pile make of the zoom and the scroll.
  float target_zoom() const;
  bool can_scroll() const;

  // --- Layout, by name ---
  const HatStackParts& parts() const { return parts_; }
  engine::AudioPlayer& meow(int n) { return *meows_[static_cast<std::size_t>(n - 1)]; }
  // The running animations: the zoom (or idle squash), the cat's coming in, the petting.
  engine::Tween* zoom_tween() const;
  engine::Tween* enter_tween() const;
  engine::Tween* pet_tween() const;

  void on_ready() override;
  void process(double delta) override;
  void gui_input(const engine::InputEvent& event) override;
  void input(const engine::InputEvent& event) override;
  void unhandled_input(const engine::InputEvent& event) override;

 private:
  void hat_land(Hat* hat);
  void swing_step(double delta);
  void hover_step();
  void zoom_update();
  void scroll_by(float delta);
  void pet_end();
  void pet_begin(int meow_n);
  bool focus_input(const engine::InputEvent& event);

  HatStackServices services_;
  HatKeyDeck random_hats_;
  double seconds_running_ = 0.0;
  bool zoom_toggle_shown_ = false;
  bool pointer_known_ = false;
  engine::Vec2 pointer_;  // canvas coordinates
  HatStackParts parts_;
  std::vector<std::unique_ptr<engine::AudioPlayer>> meows_;
  engine::ObjectRef<engine::Tween> zoom_tween_;
  engine::ObjectRef<engine::Tween> enter_tween_;
  engine::ObjectRef<engine::Tween> pet_tween_;
};
