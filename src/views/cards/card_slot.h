// CardSlot: the empty place of the match board under each card. The match room moves its
// visual in as the board builds, and it sounds at the start and the end of that move.
#pragma once

#include <memory>

#include "engine/canvas/control.h"

namespace engine {
class AudioPlayer;
class AudioServer;
class Panel;
}  // namespace engine

class CardSlot : public engine::Control {
 public:
  static constexpr const char* kStartSound = "audio/sfx/slot_start.wav";
  static constexpr const char* kEndSound = "audio/sfx/slot_end.wav";

  // `audio` must outlive the slot.
  explicit CardSlot(engine::AudioServer& audio);
  ~CardSlot() override;

  void focus_on();
  void focus_off();
  // The room's random build-in delay of this slot raises the pitch a little.
  void build_in_start(double delay);
  void build_in_finished(double delay);

  engine::Panel& visual() { return *visual_; }  // Visual
  const engine::AudioPlayer& sound_start() const { return *sound_start_; }
  const engine::AudioPlayer& sound_end() const { return *sound_end_; }

 private:
  engine::Panel* visual_;
  std::unique_ptr<engine::AudioPlayer> sound_start_;
  std::unique_ptr<engine::AudioPlayer> sound_end_;
};
