// The profile file: created at the first start, read back with defaults for what is missing
// or mistyped, written whole at the end of the frame of any change.
#include <string>

#include "profile_game.h"

namespace {

using engine::Json;

// Runs a profile through start, frame and quit, and compares the fields in memory with the JSON on
// disk. Methods such as stat_add only queue a save; the step of a frame writes the file, and the
// next start reads it back. A test that looks at the file must therefore run frame(), quit() or a
// direct save() first. start() ends a running game through quit(), which steps one last frame, and
// the starts of one test share one temporary folder.
TEST_F(ProfileGame, TheFirstStartWritesTheFirstStartValuesAtTheEndOfTheFrame) {
  start();
  // The start has only queued the save, so the file must not exist until frame() has run.
  EXPECT_FALSE(engine::path_exists(dir("profile.json")));
  EXPECT_TRUE(profile().saving());
  frame();
  EXPECT_FALSE(profile().saving());
  const Json written = profile_file();
  EXPECT_EQ(written["save_version"], 2);
  EXPECT_EQ(written["cat_unlocks"], Json::parse(R"({"orange": 0})"));
  EXPECT_EQ(written["type_unlocks"],
            Json::parse(R"({"t_fruit": true, "t_food": true, "t_produce": true,
                            "t_animal": true, "t_finance": true, "t_trinket": true,
                            "t_clothing": true, "t_shiny": true})"));
  // Maps without entries are written as empty objects rather than left out of the file.
  for (const char* key : {"condition_unlocks", "discovery", "achievements", "stats"}) {
    EXPECT_EQ(written[key], Json::object()) << key;
  }
  EXPECT_EQ(written["notifications"], Json::array());
  // Indented by two spaces, one newline at the end.
  const std::string text = engine::file_read_all(dir("profile.json")).value_or("");
  // Equality with the serialiser would hold for whatever layout it produces, so the two checks
  // below pin the indent and the final newline themselves.
  EXPECT_EQ(text, engine::json_to_file_text(written));
  EXPECT_EQ(text.substr(0, 4), "{\n  ");
  EXPECT_EQ(text.back(), '\n');
  // No file to copy: no backup.
  EXPECT_TRUE(backups().empty());
}

TEST_F(ProfileGame, WhatIsChangedInPlayIsReadBackAtTheNextStart) {
  start();
  // Writing to the map directly queues nothing; the value reaches the file because the save from
  // the first start is still pending and the second start() runs the frame that writes it.
  profile().cat_unlocks["grumpy"] = 2;
  profile().type_unlock("t_sky");
  profile().condition_unlock("c041");
  profile().achievements["first_hat"] = true;
  profile().discovery_win("c001");
  profile().stat_add("runs", "orange", 1);
  profile().stat_set("most_expensive_hat_key", "TOTAL", "h034");
  start("2026-03-08");
  EXPECT_EQ(profile().cat_unlocks, (OrderedMap<int>{{"orange", 0}, {"grumpy", 2}}));
  EXPECT_TRUE(profile().type_unlocked("t_sky"));
  EXPECT_EQ(profile().condition_unlocks, (OrderedMap<bool>{{"c041", true}}));
  // condition_unlock also discovers its key, with a count of 0, while discovery_win counts one win
  // for "c001".
  EXPECT_EQ(profile().discovery, (OrderedMap<int>{{"c041", 0}, {"c001", 1}}));
  EXPECT_EQ(profile().achievements, (OrderedMap<bool>{{"first_hat", true}}));
  EXPECT_EQ(profile().notifications, (std::vector<std::string>{"t_sky", "c041"}));
  EXPECT_EQ(profile().stat_get_int("runs", "orange"), 1);
  // With no bucket named, stat_get reads "TOTAL", the one bucket that stat_set wrote here.
  EXPECT_EQ(profile().stat_get("most_expensive_hat_key"), Json("h034"));
}

TEST_F(ProfileGame, MissingOrMistypedKeysReadAsEmptyAndTheDefaultsComeBack) {
  profile_file_write(R"({
    "save_version": 1,
    "cat_unlocks": {"grumpy": 1.9, "wizard": 3},
    "type_unlocks": {"t_fruit": false, "t_sky": true},
    "condition_unlocks": {"c041": "yes", "h002": true},
    "discovery": [1, 2],
    "achievements": {"a": true},
    "notifications": ["c041", 5],
    "stats": {"TOTAL": 5}
  })");
  start();
  // Reals truncated; "orange" added back with 0.
  EXPECT_EQ(profile().cat_unlocks, (OrderedMap<int>{{"grumpy", 1}, {"wizard", 3}, {"orange", 0}}));
  // A default type held with false is unlocked again; the others are kept.
  EXPECT_TRUE(profile().type_unlocked("t_fruit"));
  EXPECT_TRUE(profile().type_unlocked("t_sky"));
  EXPECT_EQ(profile().type_unlock_keys().front(), "t_fruit");
  // One mistyped value refuses its whole map or list.
  EXPECT_TRUE(profile().condition_unlocks.empty());
  EXPECT_TRUE(profile().discovery.empty());
  EXPECT_TRUE(profile().notifications.empty());
  EXPECT_EQ(profile().achievements, (OrderedMap<bool>{{"a", true}}));
  EXPECT_EQ(profile().stats.buckets(), Json::object());
}

TEST_F(ProfileGame, TheChangesOfOneFrameAreWrittenOnceAndADirectSaveWritesAtOnce) {
  start();
  // Writes the save queued by the start, so that the counter below sees just the changes made
  // after it.
  frame();
  int writes = 0;
  // The hook runs once per file written, with the temporary name; the name filter keeps writes of
  // other files out of the count.
  engine::file_write_before_rename_hook_set([&](const std::string& temporary) {
    if (temporary.find("profile.json") != std::string::npos) ++writes;
  });
  profile().stat_add("runs", "orange", 1);
  profile().stat_max("best_round", "orange", 40);
  profile().discovery_set("c001");
  EXPECT_EQ(writes, 0);
  frame();
  EXPECT_EQ(writes, 1);
  frame();
  EXPECT_EQ(writes, 1);

  // Pushing to the list directly queues no save, hence the explicit save(), which writes without
  // waiting for a frame.
  profile().notifications.push_back("c001");
  profile().save();
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(profile_file()["notifications"], Json::parse(R"(["c001"])"));
  // The hook holds a reference to the local `writes`, so it must be removed before the test
  // returns.
  engine::file_write_before_rename_hook_set({});
}

TEST_F(ProfileGame, AFileThatCannotBeWrittenKeepsTheProfileInMemoryAndTheNextSaveTriesAgain) {
  start();
  frame();
  // A folder in the file's place makes the write fail at the rename.
  engine::dir_remove_recursive(dir("profile.json"));
  engine::dir_make_recursive(dir("profile.json"));
  profile().stat_add("runs", "orange", 1);
  frame();
  EXPECT_EQ(lines(engine::LogLevel::ERROR, "[profile] fail to save profile file: ").size(), 1u);
  EXPECT_TRUE(engine::dir_exists(dir("profile.json")));  // nothing landed in its place
  EXPECT_EQ(profile().stat_get_int("runs"), 1);

  engine::dir_remove_recursive(dir("profile.json"));
  // This change queues a new save. The file then holds 1 + 1 = 2 runs, which shows that the count
  // from the failed write was not lost.
  profile().stat_add("runs", "orange", 1);
  frame();
  EXPECT_EQ(profile_file()["stats"]["TOTAL"]["runs"], 2);
}

TEST_F(ProfileGame, AResetReturnsToTheFirstStartAndLeavesTheBackupsAlone) {
  profile_file_write(R"({"cat_unlocks": {"orange": 4, "grumpy": 0}, "discovery": {"c001": 2},
                         "notifications": ["c001"], "stats": {"TOTAL": {"runs": 9}}})");
  start();
  frame();
  profile().profile_reset();
  frame();
  const Json written = profile_file();
  EXPECT_EQ(written["cat_unlocks"], Json::parse(R"({"orange": 0})"));
  EXPECT_EQ(written["discovery"], Json::object());
  EXPECT_EQ(written["notifications"], Json::array());
  EXPECT_EQ(written["stats"], Json::object());
  EXPECT_EQ(written["type_unlocks"].size(), 8u);
  // start() found a file and copied it under its default date; the reset neither removes that copy
  // nor adds another.
  EXPECT_EQ(backups(), (std::vector<std::string>{"profile-2026-03-07.json"}));
}

}  // namespace
