// AudioBackend: the sound device as the audio server uses it: sample buffers, and sources
// that play one buffer each with a gain, a pitch and looping. A source may instead play a
// stream: a long sound read from its file a little at a time as it plays (the music).
//
// Two implementations: OpenAL Soft on a real device, and the null backend, which plays
// nothing but keeps every source's state and play position so that the game (and the tests)
// behave the same without a device.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

struct PcmSound;
class WavStream;

using AudioBufferId = std::uint32_t;  // 0: none
using AudioSourceId = std::uint32_t;  // 0: none

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // True for the backend that plays nothing.
  virtual bool is_null() const = 0;

  // Buffers
  virtual AudioBufferId buffer_create(const PcmSound& sound) = 0;  // 0 on failure
  virtual void buffer_destroy(AudioBufferId buffer) = 0;

  // Sources
  virtual AudioSourceId source_create() = 0;  // 0 on failure
  virtual void source_destroy(AudioSourceId source) = 0;
  virtual void source_set_buffer(AudioSourceId source, AudioBufferId buffer) = 0;
  // The source plays the stream from now on, in place of its buffer (a buffer set later
  // replaces the stream); null leaves it with nothing to play. Stops the source.
  virtual void source_set_stream(AudioSourceId source, std::unique_ptr<WavStream> stream) = 0;
  virtual void source_set_gain(AudioSourceId source, float gain) = 0;
  virtual void source_set_pitch(AudioSourceId source, float pitch) = 0;
  virtual void source_set_looping(AudioSourceId source, bool looping) = 0;
  virtual void source_play(AudioSourceId source) = 0;  // from the start
  virtual void source_stop(AudioSourceId source) = 0;
  virtual void source_pause(AudioSourceId source) = 0;
  virtual void source_resume(AudioSourceId source) = 0;  // only a paused source
  // Playing or paused; false once stopped or played to its end.
  virtual bool source_active(AudioSourceId source) = 0;

  // Once a frame, with the frame's time: the null backend moves its play positions, a device
  // refills the queues of its streaming sources.
  virtual void update(double delta) { (void)delta; }
};

}  // namespace engine
