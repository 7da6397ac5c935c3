// One hold at a time on a folder, let go of when its holder goes.
#include "engine/io/folder_lock.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/io/files.h"
#include "support/temp_dir.h"

namespace {

TEST(FolderLock, ASecondHoldOnTheFolderIsBusyUntilTheFirstGoes) {
  TempDir dir;
  const std::string folder = dir / "user data";
  std::optional<engine::FolderLock> first(folder);
  EXPECT_EQ(first->state(), engine::FolderLock::State::HELD);
  EXPECT_TRUE(engine::dir_exists(folder));
  EXPECT_EQ(engine::FolderLock(folder).state(), engine::FolderLock::State::BUSY);
  first.reset();
  EXPECT_EQ(engine::FolderLock(folder).state(), engine::FolderLock::State::HELD);
  // The lock file left behind is never written.
  EXPECT_EQ(engine::file_read_all(folder + "/.lock"), "");
}

TEST(FolderLock, AFolderThatCannotBeMadeFailsWithAReason) {
  TempDir dir;
  ASSERT_TRUE(engine::file_write_atomic(dir / "file", "x"));
  const engine::FolderLock lock(dir / "file/below");
  EXPECT_EQ(lock.state(), engine::FolderLock::State::FAILED);
  EXPECT_FALSE(lock.error().empty());
}

}  // namespace
