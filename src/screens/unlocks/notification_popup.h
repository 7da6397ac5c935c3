// NotificationPopup: the screen over the main menu that shows the profile's waiting unlocks,
// one at a time, each with its view, its animation, the unlock sound and the text that says
// how it was unlocked. Closing it empties the whole list, whatever the player saw.
//
// The main menu adds it to its notification layer when the profile's list is not empty:
//
//   if (!profile.notifications.empty())
//     layer->add_child(std::make_unique<NotificationPopup>(services));
//
// On entering the tree it sorts the list and fades in; the "next" button steps through the
// items and closes the screen after the last one. It frees itself when it closes.
#pragma once

#include <functional>
#include <memory>

#include "engine/canvas/control.h"
#include "engine/core/object.h"
#include "screens/unlocks/unlock_queue.h"
#include "views/cards/card.h"
#include "views/hats/hat.h"

namespace engine {
class AudioPlayer;
class AudioServer;
class ColorRect;
class Tween;
}  // namespace engine
class ButtonExt;
class GameData;
class HatStack;
class InputExt;
class PlayerProfile;
class RichTextLabelCustomFX;
class Stage;

// What the screen needs from the game; everything must outlive the screen.
struct NotificationPopupServices {
  Stage& stage;
  engine::AudioServer& audio;
  InputExt& input_ext;
  CardServices cards;      // the unlocked cards' views'
  HatServices hats;        // the unlocked hats' views'
  PlayerProfile& profile;  // its notification list, emptied on closing
  const GameData& data;
  std::function<std::unique_ptr<HatStack>()> hat_stack_scene;  // makes a cat's hat stack
};

// The popup's parts, made once when it is built.
struct NotificationPopupParts {
  engine::ColorRect* blur = nullptr;                 // "Blur", parameter "lod"
  engine::ColorRect* backdrop = nullptr;             // "Backdrop"
  RichTextLabelCustomFX* title = nullptr;            // "Title"
  RichTextLabelCustomFX* unlock_count = nullptr;     // "UnlockCount"
  engine::Control* unlock_content = nullptr;         // "UnlockContent"
  RichTextLabelCustomFX* unlock_progress = nullptr;  // "UnlockProgress"
  ButtonExt* next_button = nullptr;                  // "NextButton": next()
};

class NotificationPopup : public engine::Control {
 public:
  static constexpr const char* kSoundUnlock = "audio/sfx/unlock.wav";
  static constexpr double kFadeSeconds = 1.0;  // the blur's rise; then the first item
  static constexpr double kBackdropSeconds = 0.5;
  static constexpr float kBlurLod = 3.0f;
  static constexpr float kBackdropOpacity = 0.8f;
  static constexpr float kCatDrop = 400.0f;  // the hat stack is drawn this much lower
  static constexpr float kHatScale = 1.5f;
  static constexpr float kHatCellSide = 300.0f;  // the smallest cell the hat turns in
  static constexpr double kHatTurnSeconds = 1.0;
  static constexpr double kHatBurstDelay = 0.2;
  static constexpr int kHatBurstAmount = 100;
  static constexpr float kCardScale = 1.2f;
  static constexpr float kCardHoverScale = 1.4f;
  static constexpr float kCardRise = 400.0f;
  static constexpr double kCardRiseSeconds = 0.5;
  static constexpr double kCardConfettiDelay = 0.1;

  explicit NotificationPopup(NotificationPopupServices services);
  ~NotificationPopup() override;

  // --- Settings: the views it shows ---
  std::function<std::unique_ptr<Card>()> card_scene;
  std::function<std::unique_ptr<Hat>()> hat_scene;
  std::function<std::unique_ptr<HatStack>()> hat_stack_scene;

  // --- Operations ---
  void display();  // fades the screen in, then shows the first item
  void next();     // the next item, or closes the screen after the last
  void dismiss();  // empties the profile's list, queues its save and frees the screen

  // --- State ---
  const std::vector<std::string>& cat_unlocks() const { return queue_.cat_unlocks; }
  const std::vector<std::string>& hat_unlocks() const { return queue_.hat_unlocks; }
  const std::vector<std::string>& card_unlocks() const { return queue_.card_unlocks; }
  int total() const { return queue_.total; }
  int current() const { return current_; }
  // The item shown now; none before the first.
  const std::optional<UnlockItem>& shown() const { return shown_; }

  // --- Layout, by name ---
  const NotificationPopupParts& parts() const { return parts_; }
  engine::AudioPlayer& sound_unlock() { return *sound_unlock_; }  // "SoundUnlock"
  // The running animations: the screen's fade in and the shown item's entrance.
  engine::Tween* fade_tween() const { return fade_tween_.get(); }
  engine::Tween* item_tween() const { return item_tween_.get(); }

  void on_ready() override;

 private:
  void parts_make();
  void backdrop_fit();
  void content_clear();
  void item_show(const UnlockItem& item);
  void cat_show(const std::string& cat_key);
  void hat_show(const std::string& hat_key);
  void card_show(const std::string& card_key);
  void count_update();

  NotificationPopupServices services_;
  UnlockQueue queue_;
  int current_ = 0;
  std::optional<UnlockItem> shown_;
  NotificationPopupParts parts_;
  std::unique_ptr<engine::AudioPlayer> sound_unlock_;
  engine::ObjectRef<engine::Tween> fade_tween_;
  engine::ObjectRef<engine::Tween> item_tween_;
};
