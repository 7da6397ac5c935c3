/*
 * Builds a sound effect's player with its stream, bus and volume set, and leaves starting it to
 * the caller.
 */
#include "media/audio/sound_player.h"

#include "engine/audio/audio_player.h"

std::unique_ptr<engine::AudioPlayer> sound_player_make(engine::AudioServer& audio, const char* path,
                                                       float volume_db) {
  auto player = std::make_unique<engine::AudioPlayer>(audio);
  player->set_stream(path);
  player->set_bus("Sound");
  player->set_volume_db(volume_db);
  return player;
}
