/*
 * Turns a message file into catalogues in two steps: the title record decides which catalogue each
 * column feeds, then every further record adds its cells to them. Loading reads the file, notes
 * the first problem of its text and parses it regardless, so a caller can get catalogues and a
 * problem together.
 */
#include "engine/i18n/translation_csv.h"

#include <cstddef>

#include "engine/i18n/csv.h"
#include "engine/i18n/translation.h"
#include "engine/io/files.h"

namespace engine {

std::vector<std::shared_ptr<Translation>> translation_csv_parse(std::string_view text,
                                                                const std::string& resource_name) {
  CsvReader reader(text);
  const std::vector<std::string> titles = reader.read_line();
  std::optional<std::size_t> key_column;
  std::vector<std::shared_ptr<Translation>> catalogues;
  std::vector<std::shared_ptr<Translation>> by_column(titles.size());
  for (std::size_t column = 0; column < titles.size(); ++column) {
    const std::string& title = titles[column];
    if (title == "key") {
      // The first "key" column counts; a later one has no catalogue and its cells are ignored.
      if (!key_column) key_column = column;
      continue;
    }
    if (title.empty()) continue;
    // Two columns of one locale share a catalogue, and within a record the later non-empty cell
    // wins.
    for (const auto& catalogue : catalogues) {
      if (catalogue->get_locale() == title) by_column[column] = catalogue;
    }
    if (!by_column[column]) {
      by_column[column] = std::make_shared<Translation>(title, resource_name);
      catalogues.push_back(by_column[column]);
    }
  }
  if (!key_column) return {};

  while (!reader.at_end()) {
    const std::vector<std::string> cells = reader.read_line();
    // The key is used as written; only the texts are unescaped. A key repeated in a later record
    // replaces the earlier text.
    if (cells.size() <= *key_column || cells[*key_column].empty()) continue;
    const std::string& key = cells[*key_column];
    // Records may be shorter or longer than the titles: missing cells add nothing, extra ones are
    // ignored.
    for (std::size_t column = 0; column < cells.size() && column < titles.size(); ++column) {
      if (!by_column[column] || cells[column].empty()) continue;
      by_column[column]->add_message(key, c_unescape(cells[column]));
    }
  }
  return catalogues;
}

std::optional<std::vector<std::shared_ptr<Translation>>> translation_csv_load(
    const std::string& path, std::string* problem) {
  std::string error;
  const std::optional<std::string> text = file_read_all(path, &error);
  if (!text) {
    if (problem) *problem = error;
    return std::nullopt;
  }
  if (problem) *problem = translation_csv_problem(*text);
  return translation_csv_parse(*text, resource_name_of(path));
}

std::string translation_csv_problem(std::string_view text) {
  const std::optional<CsvProblem> found = csv_text_problem(text);
  return found ? "line " + std::to_string(found->line) + ": " + found->what : "";
}

std::string resource_name_of(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  // The folder goes first, so that a dot in it does not count: "v1.2/cards.csv" gives "cards".
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return std::string(name.substr(0, name.find('.')));
}

}  // namespace engine
