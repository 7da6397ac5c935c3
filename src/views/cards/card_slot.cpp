/*
 * Draws a rounded black panel at quarter opacity, tints the whole slot while it has the focus, and
 * plays one sound at each end of its build-in. The movement itself is driven from outside through
 * visual().
 */
#include "views/cards/card_slot.h"

#include "engine/audio/audio_player.h"
#include "engine/canvas/panel.h"
#include "media/audio/sound_player.h"
#include "views/cards/card_layout.h"

namespace {

// The hex text must stay parseable, because the result is dereferenced when the program starts.
const engine::Color kFocusTint = *engine::Color::from_hex("ccaaff");

}  // namespace

CardSlot::CardSlot(engine::AudioServer& audio)
    : Control("CardSlot"),
      sound_start_(sound_player_make(audio, kStartSound)),
      sound_end_(sound_player_make(audio, kEndSound)) {
  set_size(CardLayout::kSize);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  visual_ = add_child(std::make_unique<engine::Panel>("Visual"));
  visual_->set_size(CardLayout::kSize);
  visual_->set_mouse_filter(engine::MouseFilter::IGNORE);
  visual_->style().bg_color = engine::Color(0.0f, 0.0f, 0.0f, 0.25f);
  visual_->style().set_corner_radius_all(14.0f);
}

CardSlot::~CardSlot() = default;

void CardSlot::focus_on() {
  set_modulate(kFocusTint);
}

void CardSlot::focus_off() {
  set_modulate(engine::WHITE);
}

void CardSlot::build_in_start(double delay) {
  // A delay of 0.3 plays at pitch 1.1, and no delay at 0.8; the end sound uses the same sum.
  sound_start_->set_pitch_scale(static_cast<float>(0.8 + delay));
  sound_start_->play();
}

void CardSlot::build_in_finished(double delay) {
  sound_end_->set_pitch_scale(static_cast<float>(0.8 + delay));
  sound_end_->play();
}
