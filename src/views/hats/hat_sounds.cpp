/*
 * Builds the four players of a hat from one audio server.
 */
#include "views/hats/hat_sounds.h"

#include "engine/audio/audio_player.h"
#include "media/audio/sound_player.h"

HatSounds::HatSounds(engine::AudioServer& audio)
    : selected(sound_player_make(audio, kSelected)),
      fall(sound_player_make(audio, kFall)),
      drop(sound_player_make(audio, kDrop)),
      add(sound_player_make(audio, kAdd)) {}

// Defined here, where AudioPlayer is complete, as the unique_ptr members need to delete it.
HatSounds::~HatSounds() = default;
