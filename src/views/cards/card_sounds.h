// The sounds of a card view, on the bus "Sound".
#pragma once

#include <memory>

namespace engine {
// A declaration is enough for the unique_ptr members, since the constructor and destructor are
// defined in the source file that includes the full type.
class AudioPlayer;
class AudioServer;
}  // namespace engine

// Owns its players, so they end with it. The unique_ptr members and the declared destructor make
// it neither copyable nor movable.
struct CardSounds {
  static constexpr const char* kHover = "audio/sfx/card_hover.wav";
  static constexpr const char* kReveal = "audio/sfx/card_reveal.wav";
  static constexpr const char* kIntro = "audio/sfx/card_intro.wav";
  static constexpr const char* kPaintApplied = "audio/sfx/paint_applied.wav";
  static constexpr const char* kPaintAppliedPost = "audio/sfx/paint_applied_post.wav";

  explicit CardSounds(engine::AudioServer& audio);
  ~CardSounds();

  std::unique_ptr<engine::AudioPlayer> hover;  // SoundHover
  std::unique_ptr<engine::AudioPlayer> reveal;
  std::unique_ptr<engine::AudioPlayer> intro;
  std::unique_ptr<engine::AudioPlayer> paint_applied;
  std::unique_ptr<engine::AudioPlayer> paint_applied_post;
};
