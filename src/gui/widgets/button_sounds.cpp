/*
 * Makes a button's hover and click players on the "Sound" bus, each with its own stream and
 * volume.
 */
#include "gui/widgets/button_sounds.h"

#include "engine/audio/audio_player.h"

namespace {

std::unique_ptr<engine::AudioPlayer> sound_make(engine::AudioServer& audio, const char* path,
                                                float volume_db) {
  auto player = std::make_unique<engine::AudioPlayer>(audio);
  player->set_stream(path);
  player->set_bus("Sound");
  player->set_volume_db(volume_db);
  return player;
}

}  // namespace

ButtonSounds::ButtonSounds(engine::AudioServer& audio)
    : hover(sound_make(audio, kHoverSound, kHoverVolumeDb)),
      click(sound_make(audio, kClickSound, kClickVolumeDb)) {}

// The players are destroyed here, where AudioPlayer is a complete type.
ButtonSounds::~ButtonSounds() = default;
