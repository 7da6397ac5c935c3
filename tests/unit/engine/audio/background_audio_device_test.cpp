/*
 * Checks that a device made by an opener function is opened and closed on another thread than the
 * caller's, is closed once even when closing is asked for twice, and is replaced by a silent
 * backend when the opener gives none. A recording backend notes thread ids and closes in a
 * DeviceLife, which has to outlive the device.
 */
#include "engine/audio/background_audio_device.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"

namespace engine {
namespace {

// Where the device was opened and closed, and how often.
struct DeviceLife {
  // The ids are plain fields: the tests read them only after backend() has returned or the
  // device's destructor has finished.
  std::thread::id opened_on;
  std::thread::id closed_on;
  std::atomic<int> closes{0};
};

class RecordingBackend : public NullAudioBackend {
 public:
  explicit RecordingBackend(DeviceLife& life) : life_(life) {
    life_.opened_on = std::this_thread::get_id();
  }
  ~RecordingBackend() override {
    life_.closed_on = std::this_thread::get_id();
    ++life_.closes;
  }

 private:
  DeviceLife& life_;
};

BackgroundAudioDevice::Opener recording_opener(DeviceLife& life) {
  return [&life] { return std::make_unique<RecordingBackend>(life); };
}

TEST(BackgroundAudioDeviceTest, OpensAndClosesOffTheCallersThread) {
  DeviceLife life;
  {
    BackgroundAudioDevice device(recording_opener(life));
    AudioBackend& backend = device.backend();
    // The cast succeeds only if the opener's own backend came back, not the silent substitute.
    EXPECT_NE(dynamic_cast<RecordingBackend*>(&backend), nullptr);
    EXPECT_NE(life.opened_on, std::this_thread::get_id());
    {
      AudioServer server(backend, "");
      server.bus_set_volume("Music", 0.5f);
    }
    EXPECT_EQ(life.closes, 0);  // the server only borrowed it
    device.close_start();
    // The caller goes on (the game closes its window meanwhile); the destructor waits.
  }
  // Read outside the block: the destructor has run by then, so the count is final.
  EXPECT_EQ(life.closes, 1);
  EXPECT_NE(life.closed_on, std::this_thread::get_id());
}

TEST(BackgroundAudioDeviceTest, ADeviceNobodyAskedForIsStillClosedOnce) {
  DeviceLife life;
  { BackgroundAudioDevice device(recording_opener(life)); }
  EXPECT_EQ(life.closes, 1);

  DeviceLife twice;
  {
    BackgroundAudioDevice device(recording_opener(twice));
    device.backend();
    device.close_start();
    device.close_start();
  }
  EXPECT_EQ(twice.closes, 1);
}

TEST(BackgroundAudioDeviceTest, NoDeviceGivesTheSilentBackend) {
  BackgroundAudioDevice device([] { return std::unique_ptr<AudioBackend>(); });
  EXPECT_TRUE(device.backend().is_null());
  // Asked again, the same backend.
  EXPECT_EQ(&device.backend(), &device.backend());
}

}  // namespace
}  // namespace engine
