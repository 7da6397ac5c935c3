// Mods: translation mods that players and translators drop into the user data folder.
//
// Each mod is a folder of "mods/" holding a "translations" folder of comma-separated message
// files. At start-up, when the settings allow mods, every mod is merged into the translation
// catalogues in folder-name order, so the mod that sorts last wins a key that several set.
// A mod is only ever read: nothing in it is run, and a name that could reach outside the mods
// folder (a path separator, "." or "..") is refused. In translator mode the "translator" mod
// is created empty and can be merged again while the game runs.
#pragma once

#include <string>

namespace engine {
class TranslationServer;
}
class PlayerSettings;

// What the mods loader reads of the player's settings.
struct ModsSettings {
  bool load_mods = false;   // the settings' "load_mods"
  bool translator = false;  // the settings' "translator"
};

ModsSettings mods_settings_of(const PlayerSettings& settings);

// How loading one mod ended; `error` says why when it failed.
struct ModLoadResult {
  bool ok = true;
  std::string error;
};

class Mods {
 public:
  // `user_data_dir` ends in "/"; the mods live in its "mods/".
  Mods(engine::TranslationServer& translations, const std::string& user_data_dir);

  // Start-up: merges every mod when `settings` allow mods; else touches nothing.
  void start(const ModsSettings& settings);

  // Loads one mod folder of "mods/".
  ModLoadResult mod_load(const std::string& mod_dir_name);
  // Merges the message files of one mod's "translations" folder.
  void mod_load_translations(const std::string& mod_dir_name);
  // Translator mode's reload key: merges the "translator" mod again when both settings are on.
  void translator_reload();

  const std::string& mods_base_path() const { return mods_base_path_; }

 private:
  void message_file_merge(const std::string& path, const std::string& catalogue_name);

  engine::TranslationServer& translations_;
  std::string mods_base_path_;
  ModsSettings settings_;
};
