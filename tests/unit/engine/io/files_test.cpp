/*
 * Checks the engine's file helpers against real temporary folders: where user data goes, how
 * folders and files are made, listed and removed, and how saves and JSON are written. The
 * environment and the data folder override belong to the whole process, so two scoped guards
 * change them and put them back when their block ends. The atomic write tests step in through a
 * hook that gets the temporary file's path once its text is complete and before the rename. The
 * hook stays set until it is replaced, so a test that sets it in its own process has to clear it.
 */
#include "engine/io/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "support/temp_dir.h"

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnvironment {
 public:
  // A null value unsets the variable. The old value is copied into a string first, because setenv
  // may invalidate the pointer that getenv returned.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = ::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Kept as a bare pointer and used again in the destructor, so the name has to outlive the guard;
  // the tests pass literals.
  const char* name_;
  // Empty means the variable was not set at all, which is restored with unsetenv; a variable set
  // to "" is a different state.
  std::optional<std::string> old_;
};

// Clears the explicit user data folder for one test and puts it back afterwards.
class ScopedUserDataDir {
 public:
  // The initializer reads the old override before the body replaces it. An empty string means no
  // override.
  explicit ScopedUserDataDir(std::string dir) : old_(engine::user_data_dir_override()) {
    engine::user_data_dir_set(std::move(dir));
  }
  ~ScopedUserDataDir() { engine::user_data_dir_set(old_); }

 private:
  std::string old_;
};

// Each block sets or unsets both variables, so the result does not depend on the environment the
// tests run in. The first two guards last for the whole test and hold the override and the home
// folder steady.
TEST(UserDataDir, ChoosesTheSetterThenTheVariableThenTheXdgDataHome) {
  ScopedUserDataDir no_override("");
  ScopedEnvironment home("HOME", "/home/cat");
  {
    ScopedEnvironment variable("VERLOMI_USER_DATA_DIR", nullptr);
    ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(engine::user_data_dir(), "/home/cat/.local/share/verlomi/");
  }
  {
    ScopedEnvironment variable("VERLOMI_USER_DATA_DIR", nullptr);
    ScopedEnvironment xdg("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(engine::user_data_dir(), "/data/home/verlomi/");
  }
  {
    ScopedEnvironment variable("VERLOMI_USER_DATA_DIR", nullptr);
    ScopedEnvironment xdg("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
    EXPECT_EQ(engine::user_data_dir(), "/home/cat/.local/share/verlomi/");
  }
  {
    ScopedEnvironment variable("VERLOMI_USER_DATA_DIR", "/tmp/saves");
    ScopedEnvironment xdg("XDG_DATA_HOME", "/data/home");
    // The variable names the folder itself and only gains a closing slash, whereas the XDG and
    // home folders get "verlomi/" added.
    EXPECT_EQ(engine::user_data_dir(), "/tmp/saves/");
    EXPECT_EQ(engine::user_data_path("profiles/0/run.json"), "/tmp/saves/profiles/0/run.json");
    engine::user_data_dir_set("/explicit/");
    EXPECT_EQ(engine::user_data_dir(), "/explicit/");
    // An empty string clears the override, so the variable counts again.
    engine::user_data_dir_set("");
    EXPECT_EQ(engine::user_data_dir(), "/tmp/saves/");
  }
}

TEST(Folders, CreateWithParentsListInNameOrderAndRemove) {
  TempDir dir;
  const std::string deep = dir / "mods/b_mod/translations";
  EXPECT_FALSE(engine::dir_exists(deep));
  ASSERT_TRUE(engine::dir_make_recursive(deep));
  EXPECT_TRUE(engine::dir_make_recursive(deep));  // already there
  EXPECT_TRUE(engine::dir_exists(deep));
  ASSERT_TRUE(engine::dir_make_recursive(dir / "mods/A_mod/"));
  ASSERT_TRUE(engine::dir_make_recursive(dir / "mods/a_mod"));
  // Written in neither name order nor its reverse, so the listing below has to sort. In the path,
  // / binds before +, so the name is appended to the finished "mods/" path.
  for (const char* name : {"z.csv", "b.csv", "a.txt"}) {
    ASSERT_TRUE(engine::file_write_atomic(dir / "mods/" + name, name));
  }

  const auto listing = engine::dir_list(dir / "mods");
  ASSERT_TRUE(listing.has_value());
  // Capitals sort before small letters, as in a plain byte comparison. The translations folder
  // inside b_mod is missing because the listing covers one level only.
  EXPECT_EQ(listing->folders, (std::vector<std::string>{"A_mod", "a_mod", "b_mod"}));
  EXPECT_EQ(listing->files, (std::vector<std::string>{"a.txt", "b.csv", "z.csv"}));

  std::string error;
  EXPECT_FALSE(engine::dir_list(dir / "missing", &error).has_value());
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(engine::dir_list(dir / "mods/z.csv").has_value());  // a file is no folder

  // A file in the way of a folder: the folder cannot be made.
  EXPECT_FALSE(engine::dir_make_recursive(dir / "mods/z.csv/inner"));

  EXPECT_FALSE(engine::file_remove(dir / "mods/a_mod"));  // not for folders
  EXPECT_TRUE(engine::dir_remove_recursive(dir / "mods"));
  EXPECT_FALSE(engine::path_exists(dir / "mods"));
  // Removing a folder that is not there counts as success, unlike file_remove, which returns false
  // for a missing file.
  EXPECT_TRUE(engine::dir_remove_recursive(dir / "mods"));  // already gone
}

TEST(Files, ExistsCopyAndRemove) {
  TempDir dir;
  const std::string profile = dir / "profile.json";
  EXPECT_FALSE(engine::path_exists(profile));
  ASSERT_TRUE(engine::file_write_atomic(profile, "{}\n"));
  EXPECT_TRUE(engine::path_exists(profile));
  EXPECT_TRUE(engine::file_exists(profile));
  EXPECT_FALSE(engine::dir_exists(profile));
  EXPECT_TRUE(engine::dir_exists(dir.path()));
  // file_exists is true for files only and dir_exists for folders only, while path_exists accepts
  // either.
  EXPECT_FALSE(engine::file_exists(dir.path()));

  ASSERT_TRUE(engine::dir_make_recursive(dir / "backups"));
  ASSERT_TRUE(engine::file_copy(profile, dir / "backups/profile-2026-12-31.json"));
  EXPECT_EQ(engine::file_read_all(dir / "backups/profile-2026-12-31.json"), "{}\n");
  EXPECT_FALSE(engine::file_copy(dir / "missing.json", dir / "copy.json"));
  // A copy that fails for want of a source leaves no empty target behind.
  EXPECT_FALSE(engine::path_exists(dir / "copy.json"));

  EXPECT_TRUE(engine::file_remove(profile));
  EXPECT_FALSE(engine::path_exists(profile));
  EXPECT_FALSE(engine::file_remove(profile));
}

TEST(FileWriteAtomic, ReplacesTheWholeFile) {
  TempDir dir;
  const std::string path = dir / "settings.json";
  ASSERT_TRUE(engine::file_write_atomic(path, "a much longer first text"));
  // Shorter than the first text on purpose: writing over the old bytes in place without cutting
  // the file would leave the end of the longer text behind.
  ASSERT_TRUE(engine::file_write_atomic(path, "short"));
  EXPECT_EQ(engine::file_read_all(path), "short");
  // The only name in the folder is the target, so no temporary file outlives a successful write.
  EXPECT_EQ(engine::dir_list(dir.path())->files, std::vector<std::string>{"settings.json"});
  EXPECT_FALSE(engine::file_write_atomic(dir / "no/such/folder/file.json", "x"));
}

// EXPECT_EXIT runs its block in a child process, so the hook set there never reaches this one,
// while the files the child wrote stay on disk. _exit skips destructors and exit handlers, so
// nothing tidies up after the complete temporary file.
TEST(FileWriteAtomicDeathTest, InterruptedBeforeTheRenameLeavesTheOldFileIntact) {
  TempDir dir;
  const std::string path = dir / "run.json";
  ASSERT_TRUE(engine::file_write_atomic(path, "old run\n"));
  // The writing process dies between the complete temporary file and the rename.
  EXPECT_EXIT(
      {
        engine::file_write_before_rename_hook_set([](const std::string&) { ::_exit(7); });
        engine::file_write_atomic(path, "new run\n");
      },
      ::testing::ExitedWithCode(7), "");
  EXPECT_EQ(engine::file_read_all(path), "old run\n");
  const std::vector<std::string> files = engine::dir_list(dir.path())->files;
  ASSERT_EQ(files.size(), 2u);
  // The listing is in name order, and "run.json" sorts before the longer name that begins with it,
  // so the second entry is the leftover.
  const std::string leftover = dir / files[1];
  EXPECT_TRUE(files[1].starts_with("run.json.tmp-")) << files[1];
  EXPECT_EQ(engine::file_read_all(leftover), "new run\n");
  // The next save goes through beside the leftover temporary file; start-up clears it away.
  ASSERT_TRUE(engine::file_write_atomic(path, "newer run\n"));
  EXPECT_EQ(engine::file_read_all(path), "newer run\n");
  // The removal returns the full paths of what it deleted, not bare names.
  EXPECT_EQ(engine::file_temporaries_remove(dir.path()), std::vector<std::string>{leftover});
  EXPECT_EQ(engine::dir_list(dir.path())->files, std::vector<std::string>{"run.json"});
}

// The order is: first temporary complete, second save written and renamed, then the first renamed
// over it. The file therefore ends with the first text, although that save began earlier.
TEST(FileWriteAtomic, EveryWriteHasATemporaryFileOfItsOwn) {
  TempDir dir;
  const std::string path = dir / "profile.json";
  // A second save of the same file starts while the first one's temporary file is complete:
  // as when two copies of the game save at once.
  std::vector<std::string> temporaries;
  engine::file_write_before_rename_hook_set([&](const std::string& temporary) {
    temporaries.push_back(temporary);
    // The nested save calls this hook again. Without the check on the count each save would start
    // another and the recursion would not end.
    if (temporaries.size() == 1) {
      EXPECT_TRUE(engine::file_write_atomic(path, "{\"second\": 2}\n"));
    }
  });
  const bool first = engine::file_write_atomic(path, "{\"first\": 1}\n");
  // The hook refers to a local vector, so it is cleared before the first ASSERT that could return
  // from the test.
  engine::file_write_before_rename_hook_set({});
  ASSERT_TRUE(first);
  ASSERT_EQ(temporaries.size(), 2u);
  EXPECT_NE(temporaries[0], temporaries[1]);
  // The last rename wins whole; nothing is spliced.
  EXPECT_EQ(engine::file_read_all(path), "{\"first\": 1}\n");
  EXPECT_EQ(engine::dir_list(dir.path())->files, std::vector<std::string>{"profile.json"});
}

// What gets removed has a name, then ".tmp-", then six characters, like the two entries with
// a1B2c3 and QQQQQQ. "notes.tmp-long-name" stays because its ending has nine characters, and
// ".tmp-abcdef" because nothing stands before the dot.
TEST(FileTemporariesRemove, RemovesOnlyUnfinishedSavesInEveryFolder) {
  TempDir dir;
  ASSERT_TRUE(engine::dir_make_recursive(dir / "profiles/0/profile_backups"));
  for (const char* name :
       {"profiles/0/run.json.tmp-a1B2c3", "profiles/0/profile_backups/x.tmp-QQQQQQ",
        "profiles/0/run.json", "notes.tmp-long-name", "profiles/0/.tmp-abcdef"}) {
    // Made with fopen to get exactly these names; an atomic write would use a temporary file of
    // its own on the way.
    std::FILE* file = std::fopen((dir / name).c_str(), "w");
    ASSERT_NE(file, nullptr) << name;
    std::fclose(file);
  }
  std::vector<std::string> removed = engine::file_temporaries_remove(dir.path());
  // Sorted here so that the test does not depend on the order in which the folders are visited.
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<std::string>{dir / "profiles/0/profile_backups/x.tmp-QQQQQQ",
                                               dir / "profiles/0/run.json.tmp-a1B2c3"}));
  EXPECT_TRUE(engine::file_exists(dir / "profiles/0/run.json"));
  EXPECT_TRUE(engine::file_exists(dir / "notes.tmp-long-name"));
  EXPECT_TRUE(engine::file_exists(dir / "profiles/0/.tmp-abcdef"));
}

TEST(JsonWriteFile, WritesTwoSpaceIndentAndOneTrailingNewline) {
  TempDir dir;
  engine::Json value = engine::Json::object();
  value["save_version"] = 2;
  value["deck"] = engine::Json::array({"c001", "c002"});
  // This is the largest unsigned 64-bit value, 2^64 - 1. It fits neither a signed 64-bit integer
  // nor a double without loss, so the exact digits below show that it stays an unsigned integer.
  value["rng"] = {{"state", 18446744073709551615ULL}};
  const std::string path = dir / "run.json";
  ASSERT_TRUE(engine::json_write_file(path, value));
  // The keys come out in the order they were added; sorted by name, "deck" would come before
  // "save_version".
  EXPECT_EQ(engine::file_read_all(path),
            "{\n"
            "  \"save_version\": 2,\n"
            "  \"deck\": [\n"
            "    \"c001\",\n"
            "    \"c002\"\n"
            "  ],\n"
            "  \"rng\": {\n"
            "    \"state\": 18446744073709551615\n"
            "  }\n"
            "}\n");
  const auto read = engine::json_read_file(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, value);
  // An empty object stays on one line and still gets the closing newline.
  EXPECT_EQ(engine::json_to_file_text(engine::Json::object()), "{}\n");
}

}  // namespace
