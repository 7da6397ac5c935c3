// MusicManager: plays the game's one piece of music on the bus "Music" from start-up on, and
// keeps playing it while the game is paused. The tune is streamed from its file, never held
// whole.
//
// The tune is a generated WAV under the assets folder. When it is missing the sound layer logs
// it once, at start-up, and the music stays silent; the game goes on.
#pragma once

#include <memory>

namespace engine {
class AudioPlayer;
class AudioServer;
}  // namespace engine

class MusicManager {
 public:
  static constexpr const char* kMainMusicPath = "audio/music/Happy_Kitties.wav";
  static constexpr float kVolumeDb = -8.0f;

  // Makes the player and starts the music. The server must outlive the manager.
  explicit MusicManager(engine::AudioServer& audio);
  ~MusicManager();
  MusicManager(const MusicManager&) = delete;
  MusicManager& operator=(const MusicManager&) = delete;

  // Playback
  void play_main_music();  // unless it is playing already
  void stop_music();
  bool is_playing() const;

  // The player, for a look at its state.
  const engine::AudioPlayer& player() const { return *player_; }

 private:
  std::unique_ptr<engine::AudioPlayer> player_;
};
