#include "engine/audio/background_audio_device.h"

#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"

namespace engine {

BackgroundAudioDevice::Opener BackgroundAudioDevice::default_opener() {
  return [] { return AudioServer::open_backend(); };
}

BackgroundAudioDevice::BackgroundAudioDevice(Opener open)
    : opening_(std::async(std::launch::async, std::move(open))) {}

BackgroundAudioDevice::~BackgroundAudioDevice() {
  close_start();
  if (closing_.valid()) closing_.wait();
}

AudioBackend& BackgroundAudioDevice::backend() {
  if (opening_.valid()) {
    backend_ = opening_.get();
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
  }
  if (!backend_) {
    // Asked after the close: a caller's mistake, which must not reach a freed device.
    log_error("[audio] the sound device was asked for after its close");
    backend_ = std::make_unique<NullAudioBackend>();
  }
  return *backend_;
}

void BackgroundAudioDevice::close_start() {
  if (closing_.valid()) return;
  // An opening still under way ends first: its device is closed like any other.
  if (opening_.valid()) backend_ = opening_.get();
  closing_ =
      std::async(std::launch::async, [device = std::move(backend_)]() mutable { device.reset(); });
}

}  // namespace engine
