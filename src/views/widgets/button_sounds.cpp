/*
 * Builds the hover and click players from the header's paths and volumes.
 */
#include "views/widgets/button_sounds.h"

#include "engine/audio/audio_player.h"
#include "media/audio/sound_player.h"

ButtonSounds::ButtonSounds(engine::AudioServer& audio)
    : hover(sound_player_make(audio, kHoverSound, kHoverVolumeDb)),
      click(sound_player_make(audio, kClickSound, kClickVolumeDb)) {}

// Defined here, where AudioPlayer is a complete type, as the unique_ptr members need to delete it.
ButtonSounds::~ButtonSounds() = default;
