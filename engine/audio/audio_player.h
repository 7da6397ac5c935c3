// AudioPlayer: plays one sound on one bus, with its own volume in dB, pitch and looping.
//
// A player is pausable by default: while the server is paused it holds still and goes on when
// the pause ends. With process_always set it keeps playing through a pause (the music, the
// pause menu's sounds). `finished` fires when a sound that does not loop plays to its end;
// stop() fires nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {

class AudioServer;
struct SoundBuffer;

class AudioPlayer : public Object {
 public:
  explicit AudioPlayer(AudioServer& server);
  ~AudioPlayer() override;

  // Signals
  Signal<> finished;

  // Sound: a path relative to the assets root; an empty path clears it. Changing it stops.
  void set_stream(const std::string& path);
  // The same, but the sound stays in its file and is read a little at a time as it plays: for
  // long sounds such as music. Each such player reads the file on its own.
  void stream_from_file(const std::string& path);
  const std::string& get_stream() const { return stream_path_; }
  bool has_stream() const { return buffer_ != nullptr || streamed_; }

  // Settings
  void set_bus(std::string_view bus);
  const std::string& get_bus() const { return bus_; }
  void set_volume_db(float db);
  float get_volume_db() const { return volume_db_; }
  void set_pitch_scale(float pitch);  // above 0; smaller values are raised to 0.01
  float get_pitch_scale() const { return pitch_; }
  void set_looping(bool looping);
  bool is_looping() const { return looping_; }
  void set_process_always(bool always);
  bool is_process_always() const { return process_always_; }

  // Playback
  void play();  // from the start, also when already playing
  void stop();
  // True from play() until stop() or the end of a sound that does not loop; a player held by
  // the pause still counts as playing.
  bool is_playing() const { return playing_; }

  // The gain the device gets: volume (from dB) times the bus's volume.
  float effective_gain() const;

 private:
  friend class AudioServer;

  void gain_update();
  void pause_update();   // follows the server's pause
  bool poll_finished();  // true once when the sound has played to its end
  void detach();         // the server is going away

  AudioServer* server_;
  AudioSourceId source_ = 0;
  std::shared_ptr<const SoundBuffer> buffer_;  // null: nothing loaded
  bool streamed_ = false;                      // the source plays a stream of its own
  std::string stream_path_;
  std::string bus_ = "Sound";  // the game has no master bus; plain sounds follow "Sound"
  float volume_db_ = 0.0f;
  float pitch_ = 1.0f;
  bool looping_ = false;
  bool process_always_ = false;
  bool playing_ = false;
  bool held_ = false;  // paused by the server's pause
};

}  // namespace engine
