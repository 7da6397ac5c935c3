// Every input the fuzz targets kept (tests/fuzz/corpus/), replayed through the same readers in
// every build, so what the fuzzer once found stays found.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/files.h"
#include "fuzz/player_files_fuzz.h"

namespace {

template <class Check>
void replay(const std::string& folder, Check check) {
  const std::string path = std::string(FUZZ_CORPUS_DIR) + "/" + folder + "/";
  const auto listing = engine::dir_list(path);
  ASSERT_TRUE(listing.has_value()) << path;
  ASSERT_FALSE(listing->files.empty()) << path;
  for (const std::string& name : listing->files) {
    const auto text = engine::file_read_all(path + name);
    ASSERT_TRUE(text.has_value()) << name;
    EXPECT_TRUE(check(*text)) << folder << "/" << name;
  }
}

TEST(FuzzCorpus, EveryKeptJsonInputReadsAsAPlayerFileDoes) {
  replay("json", fuzz_json_player_file);
}

TEST(FuzzCorpus, EveryKeptCsvInputReadsAsATranslationFileDoes) {
  replay("csv", fuzz_translation_csv);
}

}  // namespace
