/*
 * Feeds arbitrary text to the JSON and CSV readers and checks what must hold for any input.
 * Refused input is a good outcome as long as the refusal is reported properly.
 */
#include "fuzz/player_files_fuzz.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/i18n/csv.h"
#include "engine/i18n/translation.h"
#include "engine/i18n/translation_csv.h"
#include "engine/io/json.h"
#include "rules/core/player_file_read.h"

bool fuzz_json_player_file(std::string_view text) {
  std::string error;
  const std::optional<engine::Json> parsed = engine::json_parse(std::string(text), &error);
  if (!parsed) return !error.empty();
  // Valid JSON that is not an object, such as a bare number, skips the round trip.
  if (!parsed->is_object()) return true;
  const engine::Json copy = *parsed;
  // The result is dropped: the call just has to cope with any object.
  player_file_is_newer(copy, 2);
  const std::optional<engine::Json> again = engine::json_parse(engine::json_to_file_text(copy));
  return again && *again == copy;
}

bool fuzz_translation_csv(std::string_view text) {
  const std::optional<engine::CsvProblem> problem = engine::csv_text_problem(text);
  const std::vector<std::vector<std::string>> records = engine::csv_read_all(text);
  for (const auto& record : records) {
    for (const std::string& field : record) engine::c_unescape(field);
  }
  engine::translation_csv_parse(text, "fuzz");
  if (!problem) return true;
  const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
  if (problem->line < 1 || problem->line > lines) return false;
  // Just the problem "empty" rules out records; with other damage they may still be read.
  return problem->what != "empty" || records.empty();
}
