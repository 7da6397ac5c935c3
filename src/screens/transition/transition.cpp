/*
 * Runs a screen switch as one tween: fade to white, swap the screens, wait, then clear. start()
 * queues the steps, screen_switch() swaps at full white, and white_held() or load_complete(),
 * whichever comes last, begins the fade out.
 */
#include "screens/transition/transition.h"

#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/canvas/color_rect.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "views/motion/opacity_tween.h"

Transition::Transition(Stage& stage, engine::AudioServer& audio)
    : engine::CanvasLayer("Transition", kLayer),
      screens_(stage.screens()),
      sound_new_game_(std::make_unique<engine::AudioPlayer>(audio)) {
  // The switch must go on while the game is paused; its tweens follow this node.
  set_pause_mode(engine::PauseMode::ALWAYS);
  set_visible(false);
  white_ = add_child(std::make_unique<engine::ColorRect>("White"));
  white_->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  white_->set_color(engine::WHITE);
  opacity_set(*white_, 0.0f);
  white_->set_mouse_filter(engine::MouseFilter::IGNORE);
  sound_new_game_->set_stream(kNewGameSound);
}

Transition::~Transition() = default;

void Transition::start(std::unique_ptr<engine::Node> next, bool wait_for_loading) {
  if (!is_inside_tree()) {
    engine::log_error("[transition] start outside the screen tree");
    return;
  }
  // Until a switch has happened, the screen shown is the one the game started with.
  if (!current_node && screens_.get_child_count() > 0) {
    // The last child is taken as the screen shown.
    current_node = screens_.get_child(screens_.get_child_count() - 1);
  }
  next_node = std::move(next);
  fade_wait_for_loading = wait_for_loading;
  set_visible(true);
  white_held_ = false;
  state_ = State::COVERING;
  // This replaces `tween`, so it must come before the steps appended below; they then run only
  // once the white is full.
  white_opacity_tween(1.0f, fade_in_time);
  tween->tween_callback([this] { screen_switch(); });
  if (fade_wait_time > 0.0) tween->tween_interval(fade_wait_time);
  tween->tween_callback([this] { white_held(); });
}

void Transition::load_complete() {
  if (!fade_wait_for_loading) return;
  fade_wait_for_loading = false;
  // Still covering or waiting: the switch fades out by itself when it gets there.
  if (white_held_) fade_out();
}

void Transition::screen_switch() {
  faded.emit();
  if (engine::Node* current = current_node.get()) current->queue_free();
  get_tree()->set_paused(false);
  // Without a next screen the switch still runs, and leaves no current screen behind.
  current_node = next_node ? screens_.add_child(std::move(next_node)) : nullptr;
  state_ = State::WHITE;
}

void Transition::white_held() {
  // Lets a later load_complete() know that it must start the fade out itself.
  white_held_ = true;
  if (!fade_wait_for_loading) fade_out();
}

void Transition::fade_out() {
  white_held_ = false;
  state_ = State::CLEARING;
  white_opacity_tween(0.0f, fade_out_time);
  tween->tween_callback([this] {
    state_ = State::IDLE;
    set_visible(false);
  });
}

void Transition::white_opacity_tween(float opacity, double seconds) {
  // Killing the old tween also drops its pending callbacks, so an interrupted switch cannot swap
  // screens or hide the layer during the new one.
  if (tween) tween->kill();
  tween = create_tween();
  tween_opacity(*tween.get(), white_, opacity, seconds);
}
