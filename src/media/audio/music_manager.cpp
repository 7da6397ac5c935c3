#include "media/audio/music_manager.h"

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_server.h"

MusicManager::MusicManager(engine::AudioServer& audio)
    : player_(std::make_unique<engine::AudioPlayer>(audio)) {
  player_->set_bus("Music");
  player_->set_volume_db(kVolumeDb);
  player_->set_process_always(true);
  // A WAV carries no loop mark the loader reads; the tune is made to loop.
  player_->set_looping(true);
  // Read from its file as it plays: the tune is far too long to hold whole.
  player_->stream_from_file(kMainMusicPath);
  play_main_music();
}

MusicManager::~MusicManager() = default;

void MusicManager::play_main_music() {
  if (player_->is_playing()) return;
  player_->play();
}

void MusicManager::stop_music() {
  player_->stop();
}

bool MusicManager::is_playing() const {
  return player_->is_playing();
}
