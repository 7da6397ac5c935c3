// AudioServer: the game's sound: its device (OpenAL or the null backend), its buses and its
// cache of loaded sounds. One per game, owned by the application context; players are made
// against it and must not outlive it.
//
//   AudioServer audio(AudioServer::open_backend(), assets_root);
//   audio.bus_set_volume("Music", 0.5f);        // linear, 0..1
//   AudioPlayer music(audio);
//   music.stream_from_file("audio/music/theme.wav");  // relative to the assets root
//   music.set_bus("Music");
//   music.set_process_always(true);             // plays on while the tree is paused
//   music.play();
//   audio.set_paused(tree.is_paused());  audio.update(delta);   // once a frame
//
// Buses are gain groups: "Music" and "Sound" exist from the start at volume 1; a player's gain
// is its own volume (from dB) times its bus's volume.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/object.h"

namespace engine {

class AudioPlayer;
class WavStream;

// One loaded sound, shared by every player of it while the server lives.
struct SoundBuffer {
  AudioBufferId id = 0;
  double duration = 0.0;  // seconds at pitch 1
};

class AudioServer {
 public:
  AudioServer(std::unique_ptr<AudioBackend> backend, std::string assets_root);
  // Plays through a backend it does not own, which must outlive it (see BackgroundAudioDevice).
  AudioServer(AudioBackend& backend, std::string assets_root);
  ~AudioServer();
  AudioServer(const AudioServer&) = delete;
  AudioServer& operator=(const AudioServer&) = delete;

  // The OpenAL device when one opens, else the null backend.
  static std::unique_ptr<AudioBackend> open_backend();

  // Buses
  // The volume is clamped to 0..1. An unknown bus is refused with a warning.
  void bus_set_volume(std::string_view bus, float linear);
  // 1 for an unknown bus, so that its players still sound.
  float bus_get_volume(std::string_view bus) const;
  bool bus_exists(std::string_view bus) const;

  // Sounds: loaded once per path (relative to the assets root); null when it cannot be read.
  std::shared_ptr<const SoundBuffer> sound_load(const std::string& path);
  // Long sounds: a reader of its own for each call, read as the sound plays; null when the
  // file cannot be read (the reason is logged).
  std::unique_ptr<WavStream> stream_open(const std::string& path) const;

  // Pause: pausable players hold still while paused; players that process always go on.
  void set_paused(bool paused);
  bool is_paused() const { return paused_; }

  // Once a frame: lets the backend move on and tells players that played to their end.
  void update(double delta);

  AudioBackend& backend() { return *backend_; }

 private:
  friend class AudioPlayer;

  void player_add(AudioPlayer* player);
  void player_remove(AudioPlayer* player);
  void bus_changed(std::string_view bus);
  std::string asset_path(const std::string& path) const;

  std::unique_ptr<AudioBackend> owned_backend_;  // none when the backend is borrowed
  AudioBackend* backend_ = nullptr;
  std::string assets_root_;
  std::map<std::string, float, std::less<>> buses_{{"Music", 1.0f}, {"Sound", 1.0f}};
  std::map<std::string, std::shared_ptr<SoundBuffer>, std::less<>> sounds_;
  std::vector<AudioPlayer*> players_;  // registered by their constructors, removed by destructors
  bool paused_ = false;
};

}  // namespace engine
