// BackgroundAudioDevice: the sound device, opened and closed on a thread of its own.
//
// Opening a device and closing it each take milliseconds of waiting on the sound system (the
// close waits for its mixing thread to end a period), as the window's opening and closing do. The
// game opens the two side by side and closes them side by side. The backend is borrowed by the
// audio server and must outlive it.
//
//   BackgroundAudioDevice sound;                 // starts opening now
//   auto window = Window::create(...);           // meanwhile
//   AudioServer audio(sound.backend(), assets);  // waits for the opening if it has not ended
//   ...                                          // the server goes
//   sound.close_start();                         // closes meanwhile
//   window.reset();
//   // the destructor waits for the close
#pragma once

#include <functional>
#include <future>
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

class BackgroundAudioDevice {
 public:
  using Opener = std::function<std::unique_ptr<AudioBackend>()>;

  // Starts `open` (by default the OpenAL device, else the null backend) on another thread.
  explicit BackgroundAudioDevice(Opener open = default_opener());
  // Closes the device unless close_start did, and waits until it is closed.
  ~BackgroundAudioDevice();
  BackgroundAudioDevice(const BackgroundAudioDevice&) = delete;
  BackgroundAudioDevice& operator=(const BackgroundAudioDevice&) = delete;

  // The opened device, waiting for the opening. An opener that made nothing gives the null
  // backend. Not to be asked after close_start.
  AudioBackend& backend();

  // Starts closing the device on another thread, once every user of the backend is gone.
  void close_start();

  static Opener default_opener();

 private:
  std::future<std::unique_ptr<AudioBackend>> opening_;
  std::unique_ptr<AudioBackend> backend_;
  std::future<void> closing_;
};

}  // namespace engine
