// SettingsScreen: one row per setting; each change applies at once and has the settings save
// it (the volume sliders save when a drag that changed them ends). Which rows show depends on
// the platform and the build: window mode and size on desktops, power saving where the game
// always fills the screen, the discovery switch in translator mode, the profile reset in
// editor builds.
//
// The way back leads to the main menu; the caller hands in how to make it, so that this
// screen does not depend on the menu:
//
//   services.main_menu_make = [&] { return std::make_unique<MainMenu>(stage); };
//   transition.start(std::make_unique<SettingsScreen>(stage, services));
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "views/screen/main_gui_container.h"
#include "screens/settings/resolution_list.h"

namespace engine {
class AudioServer;
class BaseButton;
class CheckButton;
class Control;
class HSlider;
class Node;
class OptionButton;
class RichTextLabel;
class SceneTree;
class TranslationServer;
}  // namespace engine
class ButtonExt;
class InputExt;
class Platform;
class PlayerProfile;
class PlayerSettings;
class SettingsWindow;
class Transition;

// Everything given must outlive the screen.
struct SettingsScreenServices {
  PlayerSettings* settings = nullptr;
  PlayerProfile* profile = nullptr;
  const Platform* platform = nullptr;
  SettingsWindow* window = nullptr;   // none: a headless run, no window to change
  engine::SceneTree* tree = nullptr;  // the frame cap
  engine::AudioServer* audio = nullptr;
  engine::TranslationServer* translations = nullptr;
  InputExt* input_ext = nullptr;
  Transition* transition = nullptr;
  // Makes the screen the back button leads to (the main menu).
  std::function<std::unique_ptr<engine::Node>()> main_menu_make;
  bool editor_build = false;  // the developers' build: the profile can be reset here
};

class SettingsScreen : public MainGUIContainer {
 public:
  static constexpr int kMaxFps = 60;

  SettingsScreen(Stage& stage, SettingsScreenServices services);
  ~SettingsScreen() override;

  // Actions
  void set_fullscreen(bool on);
  void set_resolution(int index);
  void set_language(int index);
  void set_power_saving(bool on);
  void set_music_volume(double value);
  void set_sound_volume(double value);
  void save_if_changed(bool changed);
  void set_discovery(bool on);
  void reset_tutorials();
  void reset_profile();
  void back();

  // Fields
  engine::ObjectRef<engine::Control> last_focus;

  // Parts
  engine::Control& fullscreen_row() { return *fullscreen_row_; }
  engine::CheckButton& fullscreen() { return *fullscreen_; }
  engine::Control& resolution_row() { return *resolution_row_; }
  engine::OptionButton& resolution() { return *resolution_; }
  engine::Control& power_saving_row() { return *power_saving_row_; }
  engine::CheckButton& power_saving() { return *power_saving_; }
  engine::OptionButton& language() { return *language_; }
  engine::HSlider& music() { return *music_; }
  engine::HSlider& sound() { return *sound_; }
  engine::Control& discovery_row() { return *discovery_row_; }
  engine::CheckButton& discovery() { return *discovery_; }
  ButtonExt& reset_tutorials_button() { return *reset_tutorials_button_; }
  engine::Control& reset_profile_row() { return *reset_profile_row_; }
  ButtonExt& reset_profile_button() { return *reset_profile_button_; }
  ButtonExt& back_button() { return *back_button_; }

 private:
  void parts_make();
  engine::Control* row_add(const std::string& name, const std::string& text_key);
  ButtonExt* button_add(engine::Control& row, const std::string& name, const std::string& text_key);
  // A caption box: the label is centred on it; none: a row's label, placed by the row.
  engine::RichTextLabel* label_add(engine::Control& parent, const std::string& text_key,
                                   engine::Vec2 caption_box);
  void option_label_follow(engine::OptionButton& option);
  void texts_update();
  void rows_show();
  void resolution_fill();
  void language_fill();
  void values_show();
  void controls_connect();
  void input_device_apply();

  Stage& stage_;
  SettingsScreenServices services_;
  std::vector<WindowSize> resolution_sizes_;
  // Labels shown in the player's language, set again when it changes.
  struct TranslatedLabel {
    engine::RichTextLabel* label;
    std::string key;
    engine::Vec2 caption_box;
  };
  std::vector<TranslatedLabel> translated_;
  engine::MouseFilter pointer_filter_;
  engine::Control* content_ = nullptr;
  engine::Control* fullscreen_row_ = nullptr;
  engine::CheckButton* fullscreen_ = nullptr;
  engine::Control* resolution_row_ = nullptr;
  engine::OptionButton* resolution_ = nullptr;
  engine::Control* power_saving_row_ = nullptr;
  engine::CheckButton* power_saving_ = nullptr;
  engine::OptionButton* language_ = nullptr;
  engine::HSlider* music_ = nullptr;
  engine::HSlider* sound_ = nullptr;
  engine::Control* discovery_row_ = nullptr;
  engine::CheckButton* discovery_ = nullptr;
  ButtonExt* reset_tutorials_button_ = nullptr;
  engine::Control* reset_profile_row_ = nullptr;
  ButtonExt* reset_profile_button_ = nullptr;
  ButtonExt* back_button_ = nullptr;
};
