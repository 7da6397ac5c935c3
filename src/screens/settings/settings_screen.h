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
#include "screens/settings/resolution_list.h"
#include "views/screen/main_gui_container.h"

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

// The settings screen's parts, made once when it is built: its rows, their controls and
// the buttons.
struct SettingsParts {
  engine::Control* content = nullptr;
  engine::Control* fullscreen_row = nullptr;
  engine::CheckButton* fullscreen = nullptr;
  engine::Control* resolution_row = nullptr;
  engine::OptionButton* resolution = nullptr;
  engine::Control* power_saving_row = nullptr;
  engine::CheckButton* power_saving = nullptr;
  engine::OptionButton* language = nullptr;
  engine::HSlider* music = nullptr;
  engine::HSlider* sound = nullptr;
  engine::Control* discovery_row = nullptr;
  engine::CheckButton* discovery = nullptr;
  ButtonExt* reset_tutorials_button = nullptr;
  engine::Control* reset_profile_row = nullptr;
  ButtonExt* reset_profile_button = nullptr;
  ButtonExt* back_button = nullptr;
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
  const SettingsParts& parts() const { return parts_; }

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
  SettingsParts parts_;
};
