// When the run file is written: coalesced saves at the end of the frame, direct saves, no
// write without a run, nothing after a loss, and an unreadable file set aside, never lost.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "rules/core/damaged_file.h"
#include "rules/run/run_fixture.h"

namespace {

using engine::Json;

class SavingTest : public RunTest {
 protected:
  SavingTest() {
    engine::file_write_before_rename_hook_set([this](const std::string& temporary) {
      if (temporary.rfind(run_path(), 0) == 0) ++writes;
    });
  }
  ~SavingTest() override { engine::file_write_before_rename_hook_set({}); }

  // The name a damaged file is set aside under today.
  std::string set_aside_path(const std::string& suffix = "") const {
    return run_path() + ".damaged-" + damaged_file_date_today() + suffix;
  }

  int writes = 0;
};

TEST_F(SavingTest, QueuedSavesOfOneFrameWriteOnceAtItsEnd) {
  run().game_new("tabby");
  run().queue_save();
  run().cat_snacks = 5;
  run().queue_save();
  EXPECT_TRUE(run().saving);
  EXPECT_FALSE(run().run_file_exists()) << "nothing is written before the frame ends";
  frame();
  EXPECT_EQ(writes, 1);
  EXPECT_FALSE(run().saving);
  // The write at the end of the frame has the last change of the frame.
  EXPECT_EQ((*engine::json_read_file(run_path()))["cat_snacks"], 5);
  frame();
  EXPECT_EQ(writes, 1) << "a later frame without changes writes nothing";
}

TEST_F(SavingTest, DirectSaveWritesAtOnceAndThePendingSaveWritesAgain) {
  run().game_new("tabby");
  run().queue_save();
  run().save();
  EXPECT_EQ(writes, 1);
  EXPECT_TRUE(run().run_file_exists());
  frame();
  EXPECT_EQ(writes, 2);
}

TEST_F(SavingTest, NoRunNoFile) {
  run().save();
  run().queue_save();
  frame();
  EXPECT_FALSE(run().run_file_exists());

  // After the main menu cleared the run, the fields stay but nothing is written.
  run().game_new("tabby");
  run().loaded = false;
  run().queue_save();
  frame();
  EXPECT_FALSE(run().run_file_exists());
  EXPECT_EQ(writes, 0);
}

TEST_F(SavingTest, LostRunLeavesNoFileEvenWithASaveQueued) {
  run().game_new("tabby");
  run().save();
  run().queue_save();
  run().run_lose();
  EXPECT_FALSE(run().run_file_exists());
  EXPECT_TRUE(run().loaded) << "the main menu clears it";
  frame();
  EXPECT_FALSE(run().run_file_exists()) << "the queued save must not bring the run back";

  // Whatever the rooms still do with the lost run writes nothing.
  run().queue_save();
  run().save();
  frame();
  EXPECT_FALSE(run().run_file_exists());
  EXPECT_EQ(writes, 1);

  // Continue offers nothing after a quit.
  relaunch();
  EXPECT_FALSE(run().run_file_exists());
  EXPECT_FALSE(run().game_load());
}

TEST_F(SavingTest, ANewRunAfterALossSavesAgain) {
  run().game_new("tabby");
  run().run_lose();
  run().game_new("tabby");
  run().queue_save();
  frame();
  EXPECT_TRUE(run().run_file_exists());
}

TEST_F(SavingTest, UnreadableRunFileIsSetAsideBeforeTheNextRunIsSaved) {
  ASSERT_TRUE(engine::file_write_atomic(run_path(), "{\"cat\": \"orange\", \"deck\": ["));
  ASSERT_FALSE(run().game_load());
  run().game_new("tabby");
  run().queue_save();
  frame();

  ASSERT_TRUE(engine::file_exists(set_aside_path()));
  EXPECT_EQ(*engine::file_read_all(set_aside_path()), "{\"cat\": \"orange\", \"deck\": [");
  EXPECT_TRUE(logged_line_starting("[run] "));
  ASSERT_TRUE(run().game_load()) << "the new run's file is in its place";
  EXPECT_EQ(run().cat, game_data().cat_defs.get("tabby"));

  // A second damaged file of the same day gets a name of its own; the first stays.
  ASSERT_TRUE(engine::file_write_atomic(run_path(), "damaged again"));
  relaunch();
  run().game_new("tabby");
  run().save();
  EXPECT_EQ(*engine::file_read_all(set_aside_path("-2")), "damaged again");
  EXPECT_EQ(*engine::file_read_all(set_aside_path()), "{\"cat\": \"orange\", \"deck\": [");
}

// The file this session wrote earlier is no guarantee for what is on disk now: a file that
// Continue could not read is set aside before a new run writes in its place.
TEST_F(SavingTest, FileDamagedAfterThisSessionSavedIsStillSetAside) {
  run().game_new("tabby");
  run().save();
  run().loaded = false;  // back in the main menu
  ASSERT_TRUE(engine::file_write_atomic(run_path(), "{\"cat\": "));
  EXPECT_FALSE(run().game_load());
  run().game_new("orange");
  run().save();
  ASSERT_TRUE(engine::file_exists(set_aside_path()));
  EXPECT_EQ(*engine::file_read_all(set_aside_path()), "{\"cat\": ");
  EXPECT_EQ((*engine::json_read_file(run_path()))["cat"], "orange");
}

TEST_F(SavingTest, FileDamagedWhileTheMenuWasShownIsSetAsideByTheNextNewRun) {
  run().game_new("tabby");
  run().save();
  run().loaded = false;  // back in the main menu; New game without trying Continue
  ASSERT_TRUE(engine::file_write_atomic(run_path(), "not json"));
  run().game_new("orange");
  run().save();
  ASSERT_TRUE(engine::file_exists(set_aside_path()));
  EXPECT_EQ(*engine::file_read_all(set_aside_path()), "not json");
}

TEST_F(SavingTest, FileWithEntriesOfTheWrongTypeIsKeptBesideTheRunItLoaded) {
  run().game_new("tabby");
  run().save();
  Json file = *engine::json_read_file(run_path());
  file["deck"] = 5;
  ASSERT_TRUE(engine::json_write_file(run_path(), file));

  ASSERT_TRUE(run().game_load());
  EXPECT_TRUE(run().deck.empty());
  run().save();
  ASSERT_TRUE(engine::file_exists(set_aside_path()));
  EXPECT_EQ((*engine::json_read_file(set_aside_path()))["deck"], 5);
  EXPECT_EQ((*engine::json_read_file(run_path()))["deck"], Json::array());

  // Only once: the file now on disk is the run's own.
  run().save();
  EXPECT_FALSE(engine::file_exists(set_aside_path("-2")));
}

TEST_F(SavingTest, DamagedFileThatIsGoneByTheSaveDoesNotStopTheSave) {
  run().game_new("tabby");
  run().save();
  Json file = *engine::json_read_file(run_path());
  file["hats"] = "none";
  ASSERT_TRUE(engine::json_write_file(run_path(), file));
  ASSERT_TRUE(run().game_load());
  ASSERT_TRUE(engine::file_remove(run_path()));

  run().save();
  EXPECT_TRUE(run().run_file_exists());
  EXPECT_FALSE(engine::file_exists(set_aside_path()));
}

TEST_F(SavingTest, AGoodFileIsSimplyReplaced) {
  run().game_new("tabby");
  run().save();
  relaunch();
  run().game_new("orange");
  run().save();
  EXPECT_FALSE(engine::file_exists(set_aside_path()));
  EXPECT_EQ((*engine::json_read_file(run_path()))["cat"], "orange");
}

TEST_F(SavingTest, AFailedWriteIsLoggedAndTheNextSaveTriesAgain) {
  run().game_new("tabby");
  // A folder in the file's place makes the write fail at the rename.
  std::filesystem::create_directory(run_path());
  run().save();
  EXPECT_TRUE(logged_line_starting("[run] fail to save run file: "));
  EXPECT_FALSE(run().run_file_exists());
  std::filesystem::remove(run_path());
  run().save();
  EXPECT_TRUE(run().run_file_exists());
}

}  // namespace
