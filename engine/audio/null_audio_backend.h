// NullAudioBackend: the backend when no sound device opens. It plays nothing, but follows
// every source as a device would: a non-looping source ends after its buffer's length divided
// by its pitch, a paused one stands still. A streamed source is followed the same way, by the
// length its stream's header gives; the file itself is never read. Tests read the state back.
#pragma once

#include <map>

#include "engine/audio/audio_backend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  enum class State { STOPPED, PLAYING, PAUSED };

  // What the backend knows of one source.
  struct Source {
    AudioBufferId buffer = 0;
    bool streamed = false;       // plays a stream in place of a buffer
    double stream_length = 0.0;  // seconds, when streamed
    float gain = 1.0f;
    float pitch = 1.0f;
    bool looping = false;
    State state = State::STOPPED;
    double position = 0.0;  // seconds into the buffer
  };

  bool is_null() const override { return true; }

  AudioBufferId buffer_create(const PcmSound& sound) override;
  void buffer_destroy(AudioBufferId buffer) override;

  AudioSourceId source_create() override;
  void source_destroy(AudioSourceId source) override;
  void source_set_buffer(AudioSourceId source, AudioBufferId buffer) override;
  void source_set_stream(AudioSourceId source, std::unique_ptr<WavStream> stream) override;
  void source_set_gain(AudioSourceId source, float gain) override;
  void source_set_pitch(AudioSourceId source, float pitch) override;
  void source_set_looping(AudioSourceId source, bool looping) override;
  void source_play(AudioSourceId source) override;
  void source_stop(AudioSourceId source) override;
  void source_pause(AudioSourceId source) override;
  void source_resume(AudioSourceId source) override;
  bool source_active(AudioSourceId source) override;

  void update(double delta) override;

  // Inspection: null for an unknown source.
  const Source* source(AudioSourceId source) const;
  std::size_t buffer_count() const { return buffers_.size(); }

 private:
  double length_of(const Source& source) const;  // seconds

  std::map<AudioBufferId, double> buffers_;  // id -> seconds
  std::map<AudioSourceId, Source> sources_;
  std::uint32_t next_id_ = 1;
};

}  // namespace engine
