// Setting an unreadable player file aside under a dated name beside it.
#include "rules/core/damaged_file.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/io/files.h"
#include "support/temp_dir.h"

namespace {

TEST(DamagedFile, MovesTheFileBesideItselfWithTheDateAndACounterWhenTaken) {
  TempDir folder;
  const std::string path = folder / "profile.json";
  // The same path is damaged three times on one date and the earlier copies stay, so the plain
  // name is taken in the second round and -2 in the third.
  for (const char* expected :
       {"profile.json.damaged-2026-03-07", "profile.json.damaged-2026-03-07-2",
        "profile.json.damaged-2026-03-07-3"}) {
    // The content carries the expected name, so an earlier copy's bytes under a later name would
    // show.
    engine::file_write_atomic(path, std::string("{broken ") + expected);
    const auto moved = damaged_file_set_aside(path, "2026-03-07", nullptr);
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved, folder / expected);
    EXPECT_FALSE(engine::path_exists(path));
    EXPECT_EQ(engine::file_read_all(*moved), std::string("{broken ") + expected);
  }
}

TEST(DamagedFile, AMissingFileIsNotMovedAndTheReasonIsGiven) {
  TempDir folder;
  std::string error;
  EXPECT_FALSE(damaged_file_set_aside(folder / "absent.json", "2026-03-07", &error));
  EXPECT_FALSE(error.empty());
}

TEST(DamagedFile, TodayIsTheLocalDateInFourTwoAndTwoDigits) {
  // The date changes from day to day, so the shape of the whole string is tested, not its value.
  EXPECT_TRUE(std::regex_match(damaged_file_date_today(), std::regex(R"(\d{4}-\d{2}-\d{2})")));
}

}  // namespace
