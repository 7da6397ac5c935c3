// The game's translation files: every readable one loads, and each damaged one is named in
// one error with its line.
#include "rules/core/translations_load.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "support/temp_dir.h"

namespace {

TEST(GameTranslationsLoad, EachDamagedFileIsLoggedOnceWithItsLine) {
  TempDir folder;
  const auto write = [&](const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::file_write_atomic(folder / name, text));
  };
  write("cards.csv", "key,en\nc001,Apple\n");
  write("empty.csv", "");
  write("hats.csv", "key,en\nh001,Cap\nh002,\"Top hat\nh003,Beret\n");
  write("paints.csv",
        "key,en\np001,R\xE9"
        "d\n");
  write("locked.csv", "key,en\nc002,Pear\n");
  // Tests run as root, whom file permissions never stop: this read fails as for a player.
  engine::file_open_failure_hook_set(
      [&](const std::string& path) { return path.ends_with("locked.csv") ? EACCES : 0; });
  std::vector<std::string> errors;
  engine::log_sink_set([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::ERROR) errors.emplace_back(line);
  });
  engine::TranslationServer server;
  const int added = game_translations_load(server, folder.path());
  engine::log_sink_set({});
  engine::file_open_failure_hook_set({});

  const std::string at = folder.path() + "/";
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "[translations] damaged " + at + "empty.csv: line 1: empty",
                        "[translations] damaged " + at +
                            "hats.csv: line 3: a quoted field is "
                            "never closed",
                        "[translations] cannot read " + at + "locked.csv: Permission denied",
                        "[translations] damaged " + at + "paints.csv: line 2: not UTF-8 text",
                    }));
  // What can be read still loads: the hats before the open quote.
  EXPECT_EQ(added, 3);
  server.set_locale("en");
  EXPECT_EQ(server.tr("c001"), "Apple");
  EXPECT_EQ(server.tr("h001"), "Cap");
}

}  // namespace
