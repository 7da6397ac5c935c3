// An unreadable profile file is set aside before anything is saved, never written over.
#include <string>

#include "profile_game.h"

namespace {

using engine::Json;

TEST_F(ProfileGame, ADamagedProfileIsSetAsideAndTheGameGoesOnWithANewOne) {
  const std::string damaged = R"({"cat_unlocks": {"orange": 5, "grumpy": 3}, "stats": {"TOT)";
  profile_file_write(damaged);
  start("2026-03-07");
  const std::string aside = dir("profile.json.damaged-2026-03-07");
  EXPECT_EQ(engine::file_read_all(aside), damaged);
  EXPECT_EQ(lines(engine::LogLevel::ERROR, "[profile] fail to open profile file: ").size(), 1u);
  EXPECT_EQ(lines(engine::LogLevel::WARNING),
            (std::vector<std::string>{"[profile] damaged profile file set aside as " + aside}));
  // A new profile: first-start values, its lists derived, saved at the end of the frame.
  EXPECT_EQ(profile().cat_unlocks, (OrderedMap<int>{{"orange", 0}}));
  EXPECT_TRUE(profile().saving());
  profile().stat_add("runs", "orange", 1);
  quit();
  EXPECT_EQ(profile_file()["stats"]["TOTAL"]["runs"], 1);
  // The damaged file is still there, whole, and nothing was backed up from it.
  EXPECT_EQ(engine::file_read_all(aside), damaged);
  EXPECT_TRUE(backups().empty());
}

TEST_F(ProfileGame, AFileThatIsNotAnObjectIsSetAsideTooAndASecondOneTheSameDayGetsACounter) {
  profile_file_write("[1, 2, 3]\n");
  start("2026-03-07");
  quit();
  profile_file_write("");
  start("2026-03-07");
  quit();
  EXPECT_EQ(engine::file_read_all(dir("profile.json.damaged-2026-03-07")), "[1, 2, 3]\n");
  EXPECT_EQ(engine::file_read_all(dir("profile.json.damaged-2026-03-07-2")), "");
  EXPECT_EQ(profile_file()["save_version"], 2);
}

TEST_F(ProfileGame, ADamagedFileThatCannotBeSetAsideIsNeverWrittenOver) {
  const std::string damaged = "{not json";
  profile_file_write(damaged);
  // A date text so long that the new name is refused by the file system.
  start(std::string(300, '7'));
  EXPECT_EQ(lines(engine::LogLevel::ERROR, "[profile] cannot set the damaged profile file aside: ")
                .size(),
            1u);
  // Play goes on as on a new profile.
  profile().stat_add("runs", "orange", 1);
  EXPECT_EQ(profile().stat_get_int("runs"), 1);
  quit();
  EXPECT_EQ(engine::file_read_all(dir("profile.json")), damaged);
  EXPECT_FALSE(lines(engine::LogLevel::ERROR, "[profile] fail to save profile file: ").empty());
}

}  // namespace
