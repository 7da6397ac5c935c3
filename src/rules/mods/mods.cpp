/*
 * Finds mod folders on disk and merges their message files into the catalogues of the translation
 * server. Start-up lists the folders and passes each to mod_load, which hands a "translations"
 * folder on to be read file by file. A file's name picks the existing catalogues, and its title
 * row assigns a locale to each column. The catalogues are shared with the server and changed in
 * place, so a later merge overrides an earlier one.
 */
#include "rules/mods/mods.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/i18n/csv.h"
#include "engine/i18n/translation.h"
#include "engine/i18n/translation_csv.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "rules/settings/player_settings.h"

namespace {

constexpr const char* TRANSLATOR_MOD = "translator";

// A single folder or file name of a mod: never a way out of the mods folder.
bool is_plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// "cards" for "cards.csv"; nullopt for a file whose extension is not "csv".
std::optional<std::string> catalogue_name_of_csv(const std::string& file_name) {
  // The last dot counts and the match is case-sensitive: "cards.v2.csv" gives "cards.v2", while
  // "cards.CSV" gives nullopt. A file called just ".csv" gives an empty name.
  const std::size_t dot = file_name.rfind('.');
  if (dot == std::string::npos || file_name.compare(dot + 1, std::string::npos, "csv") != 0)
    return std::nullopt;
  return file_name.substr(0, dot);
}

}  // namespace

ModsSettings mods_settings_of(const PlayerSettings& settings) {
  return ModsSettings{settings.load_mods, settings.translator};
}

Mods::Mods(engine::TranslationServer& translations, const std::string& user_data_dir)
    : translations_(translations), mods_base_path_(user_data_dir + "mods/") {}

void Mods::start(const ModsSettings& settings) {
  // Stored even when mods are off, because translator_reload consults it later.
  settings_ = settings;
  if (!settings_.load_mods) return;
  engine::dir_make_recursive(mods_base_path_);
  // An existing translator folder is left as it is, even without a "translations" folder inside.
  if (settings_.translator && !engine::dir_exists(mods_base_path_ + TRANSLATOR_MOD + "/"))
    engine::dir_make_recursive(mods_base_path_ + TRANSLATOR_MOD + "/translations/");

  std::string error;
  const auto listing = engine::dir_list(mods_base_path_, &error);
  if (!listing) {
    engine::log_error("[mods] cannot open mods folder: " + error);
    return;
  }
  for (const std::string& mod : listing->folders) {  // sorted by name
    const ModLoadResult result = mod_load(mod);
    if (!result.ok) {
      engine::log_error("[mods] cannot load mod " + mod + ": " + result.error);
      // The first mod that fails ends the loading: those sorted after it are not merged, and those
      // before it stay merged.
      return;
    }
  }
}

ModLoadResult Mods::mod_load(const std::string& mod_dir_name) {
  if (!is_plain_name(mod_dir_name)) return {false, "not a folder name of the mods folder"};
  std::string error;
  const auto listing = engine::dir_list(mods_base_path_ + mod_dir_name + "/", &error);
  if (!listing) return {false, error};
  // A mod without a "translations" folder is no error; it loads successfully and changes nothing.
  for (const std::string& folder : listing->folders) {
    if (folder == "translations") mod_load_translations(mod_dir_name);
  }
  return {};
}

void Mods::mod_load_translations(const std::string& mod_dir_name) {
  // Checked again because this method is public and can be called without mod_load.
  if (!is_plain_name(mod_dir_name)) return;
  const std::string folder = mods_base_path_ + mod_dir_name + "/translations/";
  const auto listing = engine::dir_list(folder);
  if (!listing) return;
  for (const std::string& file : listing->files) {
    const std::optional<std::string> catalogue_name = catalogue_name_of_csv(file);
    if (!catalogue_name || !is_plain_name(file)) continue;
    message_file_merge(folder + file, *catalogue_name);
  }
}

void Mods::translator_reload() {
  // Before start() both settings are false, so this does nothing.
  if (settings_.load_mods && settings_.translator) mod_load(TRANSLATOR_MOD);
}

void Mods::message_file_merge(const std::string& path, const std::string& catalogue_name) {
  std::string error;
  const std::optional<std::string> text = engine::file_read_all(path, &error);
  if (!text) {
    engine::log_error("[mods] cannot read " + path + ": " + error);
    return;
  }
  if (const std::string problem = engine::translation_csv_problem(*text); !problem.empty()) {
    // Damage is reported but does not stop the merge; the rows are still read below.
    engine::log_error("[mods] damaged " + path + ": " + problem);
  }
  engine::CsvReader reader(*text);
  const std::vector<std::string> titles = reader.read_line();
  if (titles.empty() || (titles.size() == 1 && titles[0].empty())) return;

  // The game's catalogues of this name, by locale; those a mod created have no name.
  std::map<std::string, std::shared_ptr<engine::Translation>> by_locale;
  // Catalogues created by mods have an empty name too, so a ".csv" file would otherwise match
  // them.
  if (!catalogue_name.empty()) {
    for (const auto& catalogue : translations_.get_translations()) {
      // If two catalogues share the name and the locale, the later one in the server's list is
      // used.
      if (catalogue->resource_name() == catalogue_name)
        by_locale[catalogue->get_locale()] = catalogue;
    }
  }
  // The catalogue of each column; none for the key column.
  std::optional<std::size_t> key_column;
  std::vector<std::shared_ptr<engine::Translation>> by_column(titles.size());
  for (std::size_t column = 0; column < titles.size(); ++column) {
    const std::string& title = titles[column];
    // The first "key" column supplies the keys. A repeated one gets no catalogue either, so its
    // cells are ignored.
    if (title == "key") {
      if (!key_column) key_column = column;
      continue;
    }
    // A reference into the map: a catalogue made here is also found by a second column with the
    // same title, so the locale is not added twice.
    auto& catalogue = by_locale[title];
    if (!catalogue) {
      catalogue = std::make_shared<engine::Translation>(title);
      translations_.add_translation(catalogue);
    }
    by_column[column] = catalogue;
  }
  if (!key_column) return;

  while (!reader.at_end()) {
    const std::vector<std::string> cells = reader.read_line();
    // A row too short to reach the key column, such as a blank line when the key is not first, is
    // skipped.
    if (cells.size() <= *key_column) continue;
    const std::string& key = cells[*key_column];
    // Bounded by both lengths: missing cells leave their messages as they were, and cells beyond
    // the title row have no locale.
    for (std::size_t column = 0; column < cells.size() && column < titles.size(); ++column) {
      if (!by_column[column]) continue;
      std::string message = engine::c_unescape(cells[column]);
      // The comparison uses the unescaped text, the form that gets stored; an equal message needs
      // no replacing.
      if (message == by_column[column]->get_message(key)) continue;
      by_column[column]->erase_message(key);
      by_column[column]->add_message(key, std::move(message));
    }
  }
}
