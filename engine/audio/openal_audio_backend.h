// OpenAlAudioBackend: sound through OpenAL Soft on the default device.
//
// open() answers null when no device or context can be made; the audio server then falls
// back to the null backend. The device and context are released with the backend, after every
// source and buffer it made.
#pragma once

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
  void source_set_gain(AudioSourceId source, float gain) override;
  void source_set_pitch(AudioSourceId source, float pitch) override;
  void source_set_looping(AudioSourceId source, bool looping) override;
  void source_play(AudioSourceId source) override;
  void source_stop(AudioSourceId source) override;
  void source_pause(AudioSourceId source) override;
  void source_resume(AudioSourceId source) override;
  bool source_active(AudioSourceId source) override;

 private:
  struct Device;
  explicit OpenAlAudioBackend(std::unique_ptr<Device> device);

  std::unique_ptr<Device> device_;
  std::vector<AudioSourceId> sources_;  // released before the context goes
  std::vector<AudioBufferId> buffers_;
};

}  // namespace engine
