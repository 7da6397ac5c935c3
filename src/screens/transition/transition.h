// Transition: the layer above every screen that switches from one screen to the next behind a
// fade to white. It lives for the whole game, on the stage's overlays.
//
//   transition.start(std::make_unique<CatSelect>(stage));
//
// A switch covers the screen with "White" over `fade_in_time`, emits `faded`, frees the
// current screen, ends the game's pause, adds the next screen under the stage's screens and
// clears the white again over `fade_out_time` (after `fade_wait_time`, and only once
// load_complete() has come when the switch waits for loading). It runs while the game is
// paused: the pause menu's way back to the main menu goes through it.
//
// A start() during a switch stops the running fade and covers again from where the white is;
// a next screen that was not switched in yet is dropped for the new one.
#pragma once

#include <memory>

#include "engine/canvas/canvas_layer.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {
class AudioPlayer;
class AudioServer;
class ColorRect;
class Tween;
}  // namespace engine
class Stage;

class Transition : public engine::CanvasLayer {
 public:
  // Above the other overlays (tooltips), so nothing shows through the white.
  static constexpr int kLayer = 100;
  static constexpr const char* kNewGameSound = "audio/sfx/new_game.wav";

  enum class State { IDLE, COVERING, WHITE, CLEARING };

  // Switches the screens under `stage.screens()`; the caller adds it to `stage.overlays()`.
  Transition(Stage& stage, engine::AudioServer& audio);
  ~Transition() override;

  // Switches to `next`, a screen built by the caller and not yet shown.
  void start(std::unique_ptr<engine::Node> next, bool wait_for_loading = false);
  // Ends the wait of a switch started with `wait_for_loading`; nothing otherwise.
  void load_complete();

  // Emitted when the screen is white, just before the switch.
  engine::Signal<> faded;

  // Fields
  double fade_in_time = 0.5;
  double fade_wait_time = 0.0;
  double fade_out_time = 0.5;
  bool fade_wait_for_loading = false;
  engine::ObjectRef<engine::Node> current_node;
  std::unique_ptr<engine::Node> next_node;
  engine::ObjectRef<engine::Tween> tween;

  // Parts
  engine::ColorRect& white() { return *white_; }
  // The cat selection plays it when a new game starts.
  engine::AudioPlayer& sound_new_game() { return *sound_new_game_; }

  State state() const { return state_; }

 private:
  void screen_switch();
  void white_held();  // the switch and its wait are done
  void fade_out();
  void white_opacity_tween(float opacity, double seconds);

  engine::Node& screens_;
  engine::ColorRect* white_ = nullptr;
  std::unique_ptr<engine::AudioPlayer> sound_new_game_;
  State state_ = State::IDLE;
  bool white_held_ = false;
};
