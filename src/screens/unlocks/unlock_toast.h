// UnlockToast ("unlock"): a small announcement of one newly unlocked card or hat. It pops in,
// stays 5 seconds, fades out, then takes its key off the profile's notification list, saves
// the profile at once and frees itself.
//
//   auto* toast = layer->add_child(std::make_unique<UnlockToast>(stage,
//   unlock_toast_services(app))); toast->set_position(where); toast->card_unlock_set("c001");   //
//   or hat_unlock_set("h002")
#pragma once

#include <memory>
#include <string>

#include "engine/canvas/control.h"
#include "engine/core/object.h"

namespace engine {
class AudioPlayer;
class AudioServer;
class TextureRect;
class Tween;
}  // namespace engine
class PlayerProfile;
class RichTextLabelCustomFX;
class Stage;

// The toast's parts, made once when it is built.
struct UnlockToastParts {
  RichTextLabelCustomFX* title = nullptr;           // "Title"
  RichTextLabelCustomFX* type = nullptr;            // "Type"
  RichTextLabelCustomFX* unlock_desc = nullptr;     // "UnlockDesc"
  engine::TextureRect* unlock_image = nullptr;      // "UnlockImage"
  engine::TextureRect* unlock_hat_image = nullptr;  // "UnlockHatImage"
};

// What the toast reaches; everything given outlives it.
struct UnlockToastServices {
  engine::AudioServer& audio;
  PlayerProfile& profile;  // the notifications it takes when it has shown one
};

class UnlockToast : public engine::Control {
 public:
  static constexpr const char* kSoundUnlock = "audio/sfx/notification.wav";
  static constexpr engine::Vec2 kSize{640.0f, 200.0f};
  static constexpr float kStartScale = 0.85f;
  static constexpr double kFadeInSeconds = 0.2;
  static constexpr double kScaleSeconds = 0.25;
  static constexpr double kStaySeconds = 5.0;
  static constexpr double kFadeOutSeconds = 0.25;

  // Everything given must outlive the toast.
  UnlockToast(Stage& stage, const UnlockToastServices& services);
  ~UnlockToast() override;

  void card_unlock_set(const std::string& card_key);
  void hat_unlock_set(const std::string& hat_key);

  std::string key;  // the key announced

  // --- Layout, by name ---
  const UnlockToastParts& parts() const { return parts_; }
  engine::AudioPlayer& unlock_audio() { return *audio_; }  // "UnlockAudio"
  engine::Tween* show_tween() const { return show_tween_.get(); }

 private:
  void texts_set(const std::string& shown_key, const char* type_key);
  void show_start();
  void done();

  Stage& stage_;
  PlayerProfile& profile_;
  UnlockToastParts parts_;
  std::unique_ptr<engine::AudioPlayer> audio_;
  engine::ObjectRef<engine::Tween> show_tween_;
};
