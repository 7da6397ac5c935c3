/*
 * Makes a separate player for each card sound on the "Sound" bus, so starting one doesn't replace
 * the stream of another.
 */
#include "cards/card_view/card_sounds.h"

#include "engine/audio/audio_player.h"

namespace {

std::unique_ptr<engine::AudioPlayer> sound_make(engine::AudioServer& audio, const char* path) {
  auto player = std::make_unique<engine::AudioPlayer>(audio);
  player->set_stream(path);
  player->set_bus("Sound");
  return player;
}

}  // namespace

CardSounds::CardSounds(engine::AudioServer& audio)
    : hover(sound_make(audio, kHover)),
      reveal(sound_make(audio, kReveal)),
      intro(sound_make(audio, kIntro)),
      paint_applied(sound_make(audio, kPaintApplied)),
      paint_applied_post(sound_make(audio, kPaintAppliedPost)) {}

// Defined where the full AudioPlayer type is included, which destroying the players requires.
CardSounds::~CardSounds() = default;
