// The two sounds every button of the game makes: a soft tick on hover and a click on press,
// on the bus "Sound".
#pragma once

#include <memory>

namespace engine {
class AudioPlayer;
class AudioServer;
}  // namespace engine

struct ButtonSounds {
  static constexpr const char* kHoverSound = "audio/ui_button_hover_2.wav";
  static constexpr float kHoverVolumeDb = -8.0f;
  static constexpr const char* kClickSound = "audio/ui_button_click_2.wav";
  static constexpr float kClickVolumeDb = 0.0f;

  explicit ButtonSounds(engine::AudioServer& audio);
  ~ButtonSounds();

  std::unique_ptr<engine::AudioPlayer> hover;
  std::unique_ptr<engine::AudioPlayer> click;
};
