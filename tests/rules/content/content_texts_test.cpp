// Every card, hat and paint in the registry has an English name and description in the game's
// catalogues.
#include <gtest/gtest.h>

#include <filesystem>

#include "build_config.h"
#include "engine/i18n/translation.h"
#include "engine/i18n/translation_csv.h"
#include "support/content_fixture.h"

namespace {

using ContentTextsTest = ContentTest;

// The English texts are gathered straight from the CSV files, without the translation server, so
// the result does not hang on a current locale.
TEST_F(ContentTextsTest, EveryDefinitionHasAnEnglishNameAndDescription) {
  std::vector<std::shared_ptr<engine::Translation>> english;
  const auto folder = std::filesystem::path(build_config::source_dir) / "assets/translations";
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".csv") continue;
    auto catalogues = engine::translation_csv_load(file.path().string());
    // The list is dereferenced just below, so a file that cannot be loaded has to end the test
    // here.
    ASSERT_TRUE(catalogues) << file.path();
    for (const auto& catalogue : *catalogues) {
      if (catalogue->get_locale() == "en") english.push_back(catalogue);
    }
  }
  // A key may have its text in any of the files. An empty message counts as no text, so a row with
  // a blank English cell fails too.
  auto has_text = [&](const std::string& key) {
    for (const auto& catalogue : english) {
      if (!catalogue->get_message(key).empty()) return true;
    }
    return false;
  };
  auto names_all = [&](const auto& definitions) {
    for (const auto& entry : definitions) {
      EXPECT_TRUE(has_text(entry.key)) << entry.key;
      EXPECT_TRUE(has_text(entry.key + "_desc")) << entry.key;
    }
  };
  names_all(game_data().card_defs);
  names_all(game_data().hat_defs);
  names_all(game_data().paint_defs);
  // Cats are not passed to names_all, so these two locked texts are asked for by key.
  EXPECT_TRUE(has_text("cat_grumpy_locked"));
  EXPECT_TRUE(has_text("cat_wizard_locked"));
}

}  // namespace
