// MainMenu: the first screen of the game and the one every other screen comes back to. It
// offers New game, Continue, Codex, Settings and Quit, the store page and the build's version,
// and shows the orange cat wearing a few random hats. Its buttons rise in one after another,
// each click a little higher; then, once per profile, the developers' message comes, and
// after it the unlock notifications that wait.
//
//   transition.start(std::make_unique<MainMenu>(stage, main_menu_services(app)));
//
// While it shows, no run is loaded, so nothing saves a run. Coming back to the menu builds a
// new one, which runs its whole opening again.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/input_listener.h"
#include "screens/main_menu/main_menu_services.h"
#include "views/screen/main_gui_container.h"

namespace engine {
class AudioPlayer;
class Control;
class Tween;
}  // namespace engine
class ButtonExt;
class DevPopup;
class HatStack;
class RichTextLabelCustomFX;
class Stage;

// The menu's parts, made once when it is built.
struct MainMenuParts {
  engine::Control* frame = nullptr;
  ButtonExt* new_game = nullptr;                  // "NewGame"
  ButtonExt* continue_button = nullptr;           // "Continue"
  ButtonExt* codex = nullptr;                     // "Codex"
  ButtonExt* settings = nullptr;                  // "Settings"
  ButtonExt* quit = nullptr;                      // "Quit"
  ButtonExt* community = nullptr;                 // "Community"
  ButtonExt* store = nullptr;                     // "SteamWishlist"
  RichTextLabelCustomFX* store_text = nullptr;    // "SteamWishlist/Text"
  RichTextLabelCustomFX* version = nullptr;       // "Version"
  RichTextLabelCustomFX* demo_text = nullptr;     // "DemoText"
  HatStack* hat_stack = nullptr;                  // "HatStack"
  engine::Control* notification_layer = nullptr;  // "NotificationLayer"
};

class MainMenu : public MainGUIContainer, public engine::InputListener {
 public:
  static constexpr const char* kSoundButton = "audio/ui_button_click_2.wav";
  static constexpr const char* kCatKey = "orange";
  static constexpr float kButtonDrop = 70.0f;  // the intro's start below the rest place
  static constexpr double kButtonFadeSeconds = 0.5;
  static constexpr double kButtonRiseSeconds = 0.75;
  static constexpr double kButtonSoundDelay = 0.12;
  static constexpr double kStoreFadeSeconds = 0.25;
  static constexpr double kHatsAndStoreAt = 2.0;
  static constexpr double kDevPopupAt = 2.0;

  MainMenu(Stage& stage, MainMenuServices services);
  ~MainMenu() override;

  // --- Actions of the buttons ---
  void new_game();
  void continue_game();
  void codex();
  void settings();
  void social_invite();
  void steam_wishlist();
  void quit();
  // Shows the waiting unlocks, when there are any.
  void unlocks_check();
  // The intro of one button: it rises and fades in, and clicks at 1.0 + 0.1 x index.
  void animate_button(engine::Control& button, int index);

  // --- State ---
  // The hats the cat gets at 2.0 s.
  const std::vector<std::string>& hat_keys() const { return hat_keys_; }
  engine::Control* last_focus() const { return last_focus_.get(); }
  // Every click of the intro so far, by its pitch, in order.
  const std::vector<float>& clicks_played() const { return clicks_played_; }
  engine::AudioPlayer& sound_button() { return *sound_button_; }
  DevPopup* dev_popup() const { return dev_popup_.get(); }

  // --- Layout, by name ---
  const MainMenuParts& parts() const { return parts_; }

  void on_ready() override;
  void unhandled_input(const engine::InputEvent& event) override;

 private:
  void parts_make();
  ButtonExt* button_make(engine::Control& parent, const char* name, const char* text_key);
  void layout();
  void intro_start();
  void dev_popup_open();
  void store_offset_set(engine::Vec2 offset);
  void input_device_apply();
  void screen_switch(const MainMenuScreenMake& make);
  std::vector<ButtonExt*> buttons() const;

  Stage& stage_;
  MainMenuServices services_;
  MainMenuParts parts_;
  std::vector<engine::Control*> holders_;  // each button's place; the button moves inside it
  std::vector<std::string> hat_keys_;
  std::vector<float> clicks_played_;
  std::unique_ptr<engine::AudioPlayer> sound_button_;
  engine::ObjectRef<engine::Control> last_focus_;
  engine::ObjectRef<DevPopup> dev_popup_;
  engine::Vec2 store_rest_;
  engine::Vec2 store_offset_;
  bool pointer_ignored_ = false;
};
