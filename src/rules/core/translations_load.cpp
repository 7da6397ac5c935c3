/*
 * Fills the translation server from one folder of CSV files. Failures are handled file by file, so
 * one unreadable file does not cost the others; only a folder that cannot be listed ends the load,
 * with 0.
 */
#include "rules/core/translations_load.h"

#include "engine/core/log.h"
#include "engine/i18n/translation_csv.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"

int game_translations_load(engine::TranslationServer& server, const std::string& folder) {
  std::string error;
  const auto listing = engine::dir_list(folder, &error);
  if (!listing) {
    engine::log_error("[translations] cannot open translations folder: " + folder + ": " + error);
    return 0;
  }
  int added = 0;
  for (const std::string& name : listing->files) {
    // The length test comes first because size() - 4 would wrap around for shorter names. The
    // comparison is case-sensitive, so "A.CSV" is skipped.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".csv") != 0) continue;
    std::string problem;
    const auto catalogues = engine::translation_csv_load(folder + "/" + name, &problem);
    if (!catalogues) {
      engine::log_error("[translations] cannot read " + folder + "/" + name + ": " + problem);
      continue;
    }
    // Catalogues can come together with a problem text; it is logged and the catalogues are still
    // added.
    if (!problem.empty()) {
      engine::log_error("[translations] damaged " + folder + "/" + name + ": " + problem);
    }
    for (const auto& catalogue : *catalogues) {
      server.add_translation(catalogue);
      // Counts catalogues, not files: one file that yields three adds 3.
      ++added;
    }
  }
  return added;
}
