// The sounds of a hat view, on the bus "Sound": picked up, falling off the stack, landing on
// it and joining it.
#pragma once

#include <memory>

namespace engine {
class AudioPlayer;
class AudioServer;
}  // namespace engine

struct HatSounds {
  static constexpr const char* kSelected = "audio/sfx/hat_selected.wav";
  static constexpr const char* kFall = "audio/sfx/hat_fall.wav";
  static constexpr const char* kDrop = "audio/sfx/hat_drop.wav";
  static constexpr const char* kAdd = "audio/sfx/hat_add.wav";

  explicit HatSounds(engine::AudioServer& audio);
  ~HatSounds();

  std::unique_ptr<engine::AudioPlayer> selected;
  std::unique_ptr<engine::AudioPlayer> fall;
  std::unique_ptr<engine::AudioPlayer> drop;  // its pitch varies a little from drop to drop
  std::unique_ptr<engine::AudioPlayer> add;
};
