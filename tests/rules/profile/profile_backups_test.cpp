// The dated backups: one a calendar day, today's and the five most recent earlier ones kept.
#include <string>

#include "profile_game.h"

namespace {

using engine::Json;

TEST_F(ProfileGame, StartingThreeTimesOnOneDayMakesOneBackupOfTheFileAsItWasRead) {
  start("2026-03-06");
  profile().stat_add("runs", "orange", 1);
  quit();  // the file now holds one run

  start("2026-03-07");
  profile().stat_add("runs", "orange", 1);
  quit();
  start("2026-03-07");
  start("2026-03-07");
  EXPECT_EQ(backups(), (std::vector<std::string>{"profile-2026-03-07.json"}));
  // The copy holds the file as it was before the day's first start wrote it.
  EXPECT_EQ(profile_file(dir("profile_backups/profile-2026-03-07.json"))["stats"]["TOTAL"]["runs"],
            1);
  EXPECT_EQ(lines(engine::LogLevel::INFO, "[profile] create new backup").size(), 1u);
}

TEST_F(ProfileGame, OnADayWithSevenEarlierCopiesTheTwoOldestGoAndTodaysIsAdded) {
  profile_file_write(R"({"stats": {"TOTAL": {"runs": 3}}})");
  engine::dir_make_recursive(dir("profile_backups"));
  for (const char* day : {"2026-02-01", "2026-02-02", "2026-02-10", "2026-02-11", "2026-02-20",
                          "2026-02-28", "2026-03-01"}) {
    engine::file_write_atomic(dir("profile_backups/profile-") + day + ".json", "{}\n");
  }
  // Files of other names are not the profile's copies.
  engine::file_write_atomic(dir("profile_backups/notes.txt"), "kept\n");
  start("2026-03-07");
  EXPECT_EQ(backups(), (std::vector<std::string>{
                           "notes.txt", "profile-2026-02-10.json", "profile-2026-02-11.json",
                           "profile-2026-02-20.json", "profile-2026-02-28.json",
                           "profile-2026-03-01.json", "profile-2026-03-07.json"}));
  EXPECT_EQ(lines(engine::LogLevel::INFO, "[profile] "),
            (std::vector<std::string>{"[profile] delete old backup profile-2026-02-01.json",
                                      "[profile] delete old backup profile-2026-02-02.json",
                                      "[profile] create new backup"}));
  EXPECT_EQ(profile_file(dir("profile_backups/profile-2026-03-07.json"))["stats"]["TOTAL"]["runs"],
            3);
}

TEST_F(ProfileGame, DayAfterDayTheFolderNeverHoldsMoreThanSixCopies) {
  start("2026-03-01");
  for (int day = 2; day <= 9; ++day) start("2026-03-0" + std::to_string(day));
  EXPECT_EQ(backups(),
            (std::vector<std::string>{"profile-2026-03-04.json", "profile-2026-03-05.json",
                                      "profile-2026-03-06.json", "profile-2026-03-07.json",
                                      "profile-2026-03-08.json", "profile-2026-03-09.json"}));
}

TEST_F(ProfileGame, ABackupFolderThatCannotBeMadeMeansNoBackupAndNoMessage) {
  profile_file_write("{}");
  // A file where the folder should be.
  engine::file_write_atomic(dir("profile_backups"), "not a folder\n");
  start();
  EXPECT_EQ(lines(engine::LogLevel::ERROR, "[profile]"), std::vector<std::string>{});
  EXPECT_TRUE(lines(engine::LogLevel::INFO, "backup").empty());
  EXPECT_EQ(profile_file()["save_version"], Json());  // not yet saved this frame
  frame();
  EXPECT_EQ(profile_file()["save_version"], 2);
}

}  // namespace
