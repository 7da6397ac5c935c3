/*
 * Runs the mods loader on real files in a temporary folder and reads the result from the
 * translation catalogues, the server's list of them and the logged errors. Files are written
 * before the call that should read them, be it start(), mod_load() or translator_reload(), because
 * merging happens inside that call. The fixture's Apple, Pear and 苹果 are the baseline: a text that
 * still reads so was not touched by a mod. The tests of unreadable folders rely on POSIX calls and
 * the system's path limit.
 */
#include "rules/mods/mods.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "rules/mods/mods_fixture.h"
#include "support/temp_dir.h"

namespace {

// Translator mode is asked for both times and must change nothing while mods are off. The first
// start finds no mods folder, the second finds one with a file that would change c001.
TEST_F(ModsTest, WithModsOffNothingIsCreatedOrMerged) {
  start(false, true);
  EXPECT_FALSE(engine::path_exists(user / "mods"));

  write("mods/a/translations/cards.csv", "key,en\nc001,Changed\n");
  start(false, true);
  EXPECT_EQ(cards_en->get_message("c001"), "Apple");
  EXPECT_FALSE(engine::path_exists(user / "mods/translator"));
  EXPECT_EQ(server.get_translations().size(), 2u);
}

TEST_F(ModsTest, FirstStartCreatesTheModsFolderAndInTranslatorModeTheTranslatorMod) {
  start(true, false);
  EXPECT_TRUE(engine::dir_exists(user / "mods"));
  EXPECT_FALSE(engine::path_exists(user / "mods/translator"));
  // The second start finds the mods folder already there and must still add the translator's
  // folders to it.
  start(true, true);
  EXPECT_TRUE(engine::dir_exists(user / "mods/translator/translations"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(ModsTest, MessagesMergeIntoTheCataloguesOfTheFilesName) {
  // In the file itself, Apple is followed by a backslash and an n, not by a line break. The quoted
  // cell keeps its comma, and each doubled quote inside it stands for one.
  write("mods/a/translations/cards.csv",
        "key,en,zh_CN\n"
        "c001,Apple\\nTree,\"苹果, \"\"树\"\"\"\n"
        "c003,Plum,\n"
        "c002,,\n");
  start();
  EXPECT_EQ(cards_en->get_message("c001"), "Apple\nTree");   // escapes resolved
  EXPECT_EQ(cards_zh->get_message("c001"), "苹果, \"树\"");  // quotes undone
  EXPECT_EQ(cards_en->get_message("c003"), "Plum");
  EXPECT_FALSE(cards_zh->has_message("c003"));  // an empty cell adds no new message...
  EXPECT_TRUE(cards_en->has_message("c002"));   // ...and replaces one with an empty text
  EXPECT_EQ(cards_en->get_message("c002"), "");
  EXPECT_EQ(server.get_translations().size(), 2u);  // nothing new: both locales existed
  EXPECT_TRUE(errors.empty());
}

// A catalogue is reused only when both its name and its locale fit. hats.csv has no English
// catalogue of its name and cards.csv no German one, so each adds one: 2 + 2 = 4.
TEST_F(ModsTest, AFileOfAnotherNameOrANewLocaleMakesANewCatalogue) {
  write("mods/a/translations/hats.csv", "key,en\nh001,Top hat\n");
  write("mods/a/translations/cards.csv", "key,de\nLANG_NAME,Deutsch\nc001,Apfel\n");
  start();
  EXPECT_EQ(cards_en->get_message("c001"), "Apple");
  EXPECT_FALSE(cards_en->has_message("h001"));
  EXPECT_EQ(tr("en", "h001"), "Top hat");
  EXPECT_EQ(tr("de", "c001"), "Apfel");
  EXPECT_EQ(tr("de", "LANG_NAME"), "Deutsch");
  // An ASSERT, because the loop below indexes entries 2 and 3. The new catalogues come after the
  // fixture's two and have no resource name.
  ASSERT_EQ(server.get_translations().size(), 4u);
  for (std::size_t i = 2; i < 4; ++i) EXPECT_EQ(server.get_translations()[i]->resource_name(), "");
}

// Both mods set c001, and b_second is merged last, so its text stays; c002 comes from a_first
// alone and survives. The same order decides for French, which has no catalogue beforehand.
TEST_F(ModsTest, ModsMergeInNameOrderSoTheLastNameWins) {
  // Written in the opposite order to their names.
  write("mods/b_second/translations/cards.csv", "key,en,fr\nc001,From b,De b\n");
  write("mods/a_first/translations/cards.csv", "key,en,fr\nc001,From a,De a\nc002,Pear a,\n");
  start();
  EXPECT_EQ(tr("en", "c001"), "From b");
  EXPECT_EQ(tr("en", "c002"), "Pear a");
  EXPECT_EQ(tr("fr", "c001"), "De b");
}

// The key column is found by its title, not its position. The line "lonely" ends before that
// column, so it has no key and must not become a message, either under its own text or under an
// empty key.
TEST_F(ModsTest, KeyColumnSecondAndAShortLastLineIsSkipped) {
  write("mods/a/translations/cards.csv", "en,key\nNew apple,c001\nlonely\n\n");
  start();
  EXPECT_EQ(cards_en->get_message("c001"), "New apple");
  EXPECT_FALSE(cards_en->has_message("lonely"));
  EXPECT_FALSE(cards_en->has_message(""));
}

// Each file fails for a different reason: a .txt ending, a .bak after .csv, an empty title line,
// titles without "key", and a place outside translations. None of these counts as damage, so
// nothing is logged.
TEST_F(ModsTest, FilesThatAreNotMessageFilesAreSkipped) {
  write("mods/a/translations/notes.txt", "key,en\nc001,From a text file\n");
  write("mods/a/translations/cards.csv.bak", "key,en\nc001,From a backup\n");
  write("mods/a/translations/empty_title.csv", "\nkey,en\nc001,After an empty line\n");
  write("mods/a/translations/cards.csv", "en,zh_CN\nc001,No key column\n");
  write("mods/b/cards.csv", "key,en\nc001,Outside translations\n");
  start();
  EXPECT_EQ(cards_en->get_message("c001"), "Apple");
  EXPECT_EQ(cards_zh->get_message("c001"), "苹果");
  EXPECT_TRUE(errors.empty());
}

TEST_F(ModsTest, ADamagedMessageFileIsNamedInOneErrorWithItsLine) {
  write("mods/a/translations/cards.csv", "key,en\nc002,\"Big pear\nc001,Red apple\n");
  write("mods/b/translations/cards.csv", "");
  start();
  const std::string mods = user / "mods/";
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "[mods] damaged " + mods +
                            "a/translations/cards.csv: line 2: a quoted field is never closed",
                        "[mods] damaged " + mods + "b/translations/cards.csv: line 1: empty",
                    }));
  EXPECT_EQ(cards_en->get_message("c001"), "Apple");
}

TEST_F(ModsTest, NamesThatLeaveTheModsFolderAreRefused) {
  // A complete mod right beside the mods folder, so a name that climbed out would find a file to
  // merge and turn c001 into "Escaped".
  write("outside/translations/cards.csv", "key,en\nc001,Escaped\n");
  write("mods/a/translations/cards.csv", "key,en\nc001,Inside\n");
  for (const std::string name : {"..", ".", "", "../outside", "a/../../outside", "a\\b"}) {
    const ModLoadResult result = mods.mod_load(name);
    EXPECT_FALSE(result.ok) << name;
    EXPECT_FALSE(result.error.empty()) << name;
    // Called in spite of the refusal, since this entry point takes a name as well and must not
    // merge anything for it either.
    mods.mod_load_translations(name);
  }
  EXPECT_EQ(cards_en->get_message("c001"), "Apple");
  // The plain name loads from the same folder, which shows that the names above were refused for
  // what they are.
  EXPECT_TRUE(mods.mod_load("a").ok);
  EXPECT_EQ(cards_en->get_message("c001"), "Inside");
}

TEST_F(ModsTest, AModsFolderThatCannotBeOpenedLoadsNothing) {
  write("mods", "a file where the folder should be");
  start();
  // The check reads just the last error, so others may be logged before it.
  ASSERT_FALSE(errors.empty());
  const std::string prefix = "[mods] cannot open mods folder: ";
  EXPECT_EQ(errors.back().rfind(prefix, 0), 0u) << errors.back();
  EXPECT_GT(errors.back().size(), prefix.size());  // followed by the system's reason
}

TEST_F(ModsTest, MissingModFolderReportsAnError) {
  const ModLoadResult result = mods.mod_load("no_such_mod");
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
}

// A mod folder that cannot be opened, even by root: its whole path is longer than the system
// takes (made relative to its parent, and removed the same way).
class UnopenableMod {
 public:
  // mkdirat resolves the name from the open parent, so only the name's own length counts here and
  // not that of the whole path.
  UnopenableMod(const std::string& parent, const std::string& name) : name_(name) {
    parent_fd_ = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY);
    made_ = parent_fd_ >= 0 && ::mkdirat(parent_fd_, name_.c_str(), 0755) == 0;
  }
  // Removes the folder only if it was made. As a local of the test, this object is destroyed
  // before the fixture's temporary folder, and the parent must stay open until the removal is
  // done.
  ~UnopenableMod() {
    if (made_) ::unlinkat(parent_fd_, name_.c_str(), AT_REMOVEDIR);
    if (parent_fd_ >= 0) ::close(parent_fd_);
  }
  bool made() const { return made_; }

 private:
  std::string name_;
  int parent_fd_ = -1;
  bool made_ = false;
};

TEST_F(ModsTest, AModThatCannotBeOpenedStopsTheModsAfterIt) {
  // A user data folder deep enough that one more long name passes the system's path limit.
  std::string deep = user.path();
  const std::size_t deep_size = PATH_MAX - 200;
  // Each pass adds at most 200 letters and a slash, and the condition leaves room for at least one
  // letter and the slash. The path ends at deep_size or one short of it.
  while (deep.size() + 2 <= deep_size)
    deep += std::string(std::min<std::size_t>(200, deep_size - deep.size() - 1), 'd') + "/";
  ASSERT_TRUE(engine::dir_make_recursive(deep + "mods"));
  Mods deep_mods(server, deep);
  const std::string mods_dir = deep + "mods/";
  ASSERT_TRUE(engine::dir_make_recursive(mods_dir + "a/translations"));
  ASSERT_TRUE(
      engine::file_write_atomic(mods_dir + "a/translations/cards.csv", "key,en\nc001,From a\n"));
  ASSERT_TRUE(engine::dir_make_recursive(mods_dir + "c/translations"));
  ASSERT_TRUE(
      engine::file_write_atomic(mods_dir + "c/translations/cards.csv", "key,en\nc001,From c\n"));
  // Sorts between "a" and "c". With a PATH_MAX of 4096, deep_size is 3896, the mods folder's path
  // about 3901 and this name 251 long: 4152 is over the limit, while the paths of "a" and "c"
  // still fit.
  const std::string long_name = "b" + std::string(250, 'x');
  ASSERT_GT(mods_dir.size() + long_name.size(), static_cast<std::size_t>(PATH_MAX));
  UnopenableMod unopenable(mods_dir, long_name);
  ASSERT_TRUE(unopenable.made());

  deep_mods.start(ModsSettings{true, false});
  EXPECT_EQ(cards_en->get_message("c001"), "From a");  // "c" comes after the failure
  ASSERT_EQ(errors.size(), 1u);
  const std::string prefix = "[mods] cannot load mod " + long_name + ": ";
  EXPECT_EQ(errors[0].rfind(prefix, 0), 0u) << errors[0];
  EXPECT_GT(errors[0].size(), prefix.size());
}

TEST_F(ModsTest, TranslatorReloadMergesTheTranslatorModAgain) {
  start(true, true);
  // Written after start(), so only the reload can bring it in.
  write("mods/translator/translations/cards.csv", "key,en\nc001,First try\n");
  mods.translator_reload();
  EXPECT_EQ(cards_en->get_message("c001"), "First try");
  write("mods/translator/translations/cards.csv", "key,en\nc001,Second try\n");
  mods.translator_reload();
  EXPECT_EQ(cards_en->get_message("c001"), "Second try");

  Mods not_translating(server, user.path());
  not_translating.start(ModsSettings{true, false});
  // Also written after this loader's start. The text staying at "Second try" shows that a reload
  // does nothing outside translator mode.
  write("mods/translator/translations/cards.csv", "key,en\nc001,Third try\n");
  not_translating.translator_reload();
  EXPECT_EQ(cards_en->get_message("c001"), "Second try");
}

}  // namespace
