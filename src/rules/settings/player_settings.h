// PlayerSettings: the player's settings, read from the settings file at start-up and applied
// (window mode and rectangle, locale, bus volumes, frame cap, animation speed), saved when
// they change, and kept up to date with the window's rectangle when the player moves or
// resizes the window. It also finds, once, the English catalogues of card, hat and paint
// names, which the usage events use whatever the player's language.
//
// It starts right after Platform, from which it takes the profile id. The settings screen
// changes the fields and applies them itself, then calls queue_save(); everyone else reads.
//
// File: "profiles/<profile>/settings.json", one JSON object indented by two spaces with a
// trailing newline, written whole and atomically. A file that cannot be read is set aside as
// "settings.json.damaged-<date>" before anything is saved, so that it is not lost.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/io/json_fwd.h"
#include "rules/content/content_services.h"

namespace engine {
class SceneTree;
class Translation;
class TranslationServer;
}  // namespace engine
class DictReader;
class Platform;
class SettingsWindow;

// Sets the linear volumes (0 to 1) of the sound buses "Music" and "Sound" (media/audio has the
// game's, over its sound server).
using BusVolumesApply = std::function<void(float music, float sound)>;

// What the settings reach at start-up and afterwards; everything but the window must outlive
// the settings, and the window too when there is one.
struct PlayerSettingsServices {
  engine::SceneTree* tree = nullptr;  // end-of-frame saves and the frame cap
  const Platform* platform = nullptr;
  BusVolumesApply bus_volumes;  // none: no sound to set the volumes of
  engine::TranslationServer* translations = nullptr;
  SettingsWindow* window = nullptr;  // none: a headless run, nothing is applied to a window
  std::string system_locale = "en";
};

// It also answers the content's English card and hat names (match records and runs in usage
// events) while it lives.
class PlayerSettings : public engine::Object, public ContentSettings {
 public:
  static constexpr int kSaveVersion = 1;
  static constexpr double kWindowRectSaveDelay = 2.0;  // seconds after the last move or resize
  static constexpr int kPowerSavingMaxFps = 30;

  // Runs the whole start-up: reads the file, applies it, and queues the start-up save.
  explicit PlayerSettings(const PlayerSettingsServices& services);
  ~PlayerSettings() override;

  // Saving
  // Schedules one save() at the end of the current frame unless one is pending.
  void queue_save();
  // Writes the settings file now.
  void save();

  // `locale` when a catalogue of exactly that locale is loaded; else "zh_CN" for a locale
  // beginning with "zh", "ja" for one beginning with "ja", else "en".
  std::string check_locale(const std::string& locale) const;

  // Whether the tutorial of `key` is among those already shown.
  bool tutorial_finished(const std::string& key) const {
    const auto found = tutorials.find(key);
    return found != tutorials.end() && found->second;
  }

  // Once a frame: notices the window's moves and resizes and counts down to their save.
  void process_frame(double delta);

  // The file's object as save() writes it.
  engine::Json to_json() const;

  // The window the settings apply to; none in a headless run. The settings screen changes
  // its mode and size.
  SettingsWindow* window() const { return services_.window; }

  // The card's (hat's) name in the English catalogue of card (hat) names; "" without one.
  std::string english_card_name(const std::string& key) const override;
  std::string english_hat_name(const std::string& key) const override;

  // Fields
  std::string settings_path;
  bool saving = false;  // a deferred save is pending
  bool fullscreen = false;
  double music = 50.0;        // 0 to 100; the bus "Music" gets music / 100
  double sound = 50.0;        // 0 to 100; the bus "Sound" gets sound / 100
  bool power_saving = false;  // caps the frame rate at 30 per second
  std::string locale = "en";
  double animation_speed = 1.0;  // 0.25 to 2.0; above 1 is slower
  bool discovery = true;
  bool tooltips_type_icons = true;        // not stored, not changeable
  std::map<std::string, bool> tutorials;  // tutorials already shown, by key
  bool dev_popup = true;
  bool send_analytics = true;
  bool load_mods = false;
  bool translator = false;
  double window_rect_save_delay = 0.0;
  std::shared_ptr<engine::Translation> cards_en;
  std::shared_ptr<engine::Translation> hats_en;
  std::shared_ptr<engine::Translation> paints_en;

 private:
  void english_catalogues_find();
  // Reads and applies the existing file. A damaged one is set aside and start-up goes on as a
  // first start; false when it could not be set aside or could not be read at all (start-up
  // stops there, and no save writes over it).
  bool file_load();
  // Keeps a copy of a file a later game wrote before a save drops what this one does not
  // read; when it cannot, nothing writes over the file.
  void newer_file_keep();
  void file_apply(DictReader& file);
  void window_apply(DictReader& file);
  void bus_volumes_apply();

  PlayerSettingsServices services_;
  bool watch_resize_ = false;
  // The file on disk could not be read or set aside: nothing may write over it.
  bool save_blocked_ = false;
  ContentServiceInstall<ContentSettings> content_settings_install_{this};
};
