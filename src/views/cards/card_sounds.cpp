/*
 * Makes each of a card view's players from its own path constant, on the one audio server passed
 * in.
 */
#include "views/cards/card_sounds.h"

#include "engine/audio/audio_player.h"
#include "media/audio/sound_player.h"

CardSounds::CardSounds(engine::AudioServer& audio)
    : hover(sound_player_make(audio, kHover)),
      reveal(sound_player_make(audio, kReveal)),
      intro(sound_player_make(audio, kIntro)),
      paint_applied(sound_player_make(audio, kPaintApplied)),
      paint_applied_post(sound_player_make(audio, kPaintAppliedPost)) {}

// Defined here, where AudioPlayer is a complete type, as unique_ptr needs that to delete it.
CardSounds::~CardSounds() = default;
