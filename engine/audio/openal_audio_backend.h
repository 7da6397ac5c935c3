// OpenAlAudioBackend: sound through OpenAL Soft on the default device.
//
// open() answers null when no device or context can be made; the audio server then falls
// back to the null backend. The device and context are released with the backend, after every
// source and buffer it made.
//
// A streamed source keeps a short queue of buffers filled from its stream; update() (on the
// main thread, once a frame) refills those the device has played. The queue holds two
// seconds, so after a refill at least one and a half are left: a start-up or a room build
// that stalls the frame loop that long still finds sound queued, and a source that ran dry
// all the same goes on where it was at the next update. Refilling on the main thread keeps
// the reader and the device calls on one thread, with no lock.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class OpenAlAudioBackend : public AudioBackend {
 public:
  static std::unique_ptr<OpenAlAudioBackend> open();
  ~OpenAlAudioBackend() override;

  bool is_null() const override { return false; }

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

  // The queue of a streamed source: buffers of half a second each.
  static constexpr int kStreamBuffers = 4;
  static constexpr double kStreamBufferSeconds = 0.5;

 private:
  struct Device;
  struct Stream;
  explicit OpenAlAudioBackend(std::unique_ptr<Device> device);

  Stream* stream_of(AudioSourceId source);
  void stream_drop(AudioSourceId source);
  void stream_start(AudioSourceId source, Stream& stream);
  void stream_refill(AudioSourceId source, Stream& stream);

  std::unique_ptr<Device> device_;
  std::vector<AudioSourceId> sources_;  // released before the context goes
  std::vector<AudioBufferId> buffers_;
  std::map<AudioSourceId, std::unique_ptr<Stream>> streams_;
};

}  // namespace engine
