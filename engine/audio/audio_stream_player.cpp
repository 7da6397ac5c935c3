/*
 * Ties an AudioPlayer to a scene node: the pause mode found up the tree is handed to the player on
 * entering the tree and again at each play(), and leaving the tree stops the sound.
 */
#include "engine/audio/audio_stream_player.h"

namespace engine {

AudioStreamPlayer::AudioStreamPlayer(AudioServer& server, std::string name)
    : Node(std::move(name)), player_(server) {}

void AudioStreamPlayer::play() {
  player_.set_process_always(plays_through_pause());
  player_.play();
}

void AudioStreamPlayer::on_enter_tree() {
  player_.set_process_always(plays_through_pause());
}

void AudioStreamPlayer::on_exit_tree() {
  player_.stop();
}

bool AudioStreamPlayer::plays_through_pause() const {
  for (const Node* node = this; node; node = node->get_parent()) {
    if (node->get_pause_mode() == PauseMode::ALWAYS) return true;
    if (node->get_pause_mode() == PauseMode::PAUSABLE) return false;
  }
  // With neither mode set up to the root, the sound pauses.
  return false;
}

}  // namespace engine
