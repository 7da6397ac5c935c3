// A player of one of the game's sound effects, on the "Sound" bus (so the settings' sound
// volume governs it), at its natural volume unless given one in dB.
#pragma once

#include <memory>

namespace engine {
class AudioPlayer;
class AudioServer;
}  // namespace engine

std::unique_ptr<engine::AudioPlayer> sound_player_make(engine::AudioServer& audio, const char* path,
                                                       float volume_db = 0.0f);
