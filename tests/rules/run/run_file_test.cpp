// The run file: save, quit and load give the same run; what is written and what an older or
// damaged file reads as.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "rules/content/card_data.h"
#include "rules/content/dict_reader.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/run/run_file.h"
#include "rules/run/run_fixture.h"

namespace {

using engine::Json;
using Keys = std::vector<std::string>;

// Writes, reads back and damages the run file to pin down its format and what loading accepts. A
// test saves a run or writes its own text to run_path(), then calls game_load and looks at the
// run, the file and the log. run_fill supplies a run whose optional entries hold something, and
// relaunch stands for the quit between saving and loading. Damaged entries fall back or drop out
// while loading goes on, but a file that is not a JSON object fails the load.
class RunFileTest : public RunTest {
 protected:
  // Dereferences the result unchecked, so a readable run file has to exist before the call.
  Json file_read() { return *engine::json_read_file(run_path()); }
};

TEST_F(RunFileTest, SaveQuitAndLoadGiveTheSameRun) {
  run_fill();
  const Json saved = run_file_object(run());
  run().save();
  relaunch();

  ASSERT_TRUE(run().game_load());
  EXPECT_TRUE(run().loaded);
  // This compares just what run_file_object writes, so the lines below also check values on the
  // loaded run itself.
  EXPECT_EQ(run_file_object(run()), saved);
  EXPECT_EQ(run().rng.get_seed(), 0x9e3779b97f4a7c15ull);
  EXPECT_EQ(run().rng.get_state(), 0xfedcba9876543211ull);
  EXPECT_EQ(run().cat, game_data().cat_defs.get("tabby"));
  ASSERT_TRUE(run().deck.back()->paint);
  EXPECT_EQ(run().deck.back()->paint->key, "p990");
  EXPECT_EQ(run().hats.back()->money_stored, 30);
  // The number lies above the signed 64-bit range and needs all its digits: it has to stay an
  // unsigned integer, as a double would round it.
  EXPECT_EQ(run().room_data["rng_seed"].get<std::uint64_t>(), 18446744073709551557ull);
}

TEST_F(RunFileTest, ResumedGeneratorDrawsWhatTheSavedOneWouldHaveDrawn) {
  run_fill();
  run().save();
  std::vector<std::uint32_t> expected;
  // Drawn after the save, so these numbers follow the state in the file; drawn before it, they
  // would already lie behind that state.
  for (int i = 0; i < 8; ++i) expected.push_back(run().rng.randi());
  relaunch();
  ASSERT_TRUE(run().game_load());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(run().rng.randi(), expected[i]);
}

TEST_F(RunFileTest, OptionalEntriesAreWrittenOnlyWhenTheyHoldSomething) {
  run().game_new("tabby");
  run().save();
  Json file = file_read();
  Keys keys;
  for (const auto& item : file.items()) keys.push_back(item.key());
  // hat_cost, hat_goal and hat_goal_cards are absent because a new run leaves them zero, null and
  // empty; the filled run below writes them.
  EXPECT_EQ(keys, (Keys{"save_version",
                        "rng_seed",
                        "rng_state",
                        "cat",
                        "difficulty",
                        "flips_per_turn",
                        "cards_per_match",
                        "type_unlocks",
                        "card_unlocks",
                        "hat_unlocks",
                        "level",
                        "turns",
                        "deck",
                        "hats",
                        "cat_snacks",
                        "shop_turn_increase",
                        "shop_cards_remove",
                        "room",
                        "room_data",
                        "run_stats"}));
  EXPECT_EQ(file["save_version"], 2);
  EXPECT_EQ(file["room"], 0);
  EXPECT_EQ(file["run_stats"], Json::parse(R"({"money": 0, "matches": 0, "best_turn": 0})"));
  // The match is exact: a fresh h991 writes no money_stored, although a stored amount does survive
  // a save, as the 30 in the first test shows.
  EXPECT_EQ(file["hats"], Json::parse(R"([{"key": "h991", "price": 0}])"));

  // Indented by two spaces, one newline at the end.
  const std::string text = *engine::file_read_all(run_path());
  EXPECT_EQ(text.substr(0, 20), "{\n  \"save_version\": ");
  EXPECT_EQ(text.back(), '\n');
  EXPECT_NE(text[text.size() - 2], '\n');

  run_fill();
  run().save();
  file = file_read();
  EXPECT_EQ(file["hat_cost"], 77);
  EXPECT_EQ(file["hat_goal"]["key"], "h992");
  EXPECT_EQ(file["hat_goal_cards"].size(), 2u);
  EXPECT_EQ(file["room"], 2);
}

TEST_F(RunFileTest, OlderOrDamagedEntriesReadAsDefaultsAndLoadingGoesOn) {
  engine::dir_make_recursive(folder_ / "profiles/0");
  ASSERT_TRUE(engine::json_write_file(run_path(), Json::parse(R"({
    "cat": "lion", "level": 3.9, "turns": "8", "deck": [{"key": "c990"}, 5],
    "hats": [{"key": "h990", "price": 12}, {"key": "h404"}, {"price": 1}],
    "room": 9, "room_data": {"a": 1}, "run_stats": {"money": 7, "matches": "x"},
    "type_unlocks": ["t_fruit", 3], "card_unlocks": ["c990", "c062"]
  })")));
  ASSERT_TRUE(run().game_load());
  EXPECT_TRUE(logged_line_starting("[run] fail to load cat lion"));
  EXPECT_EQ(run().cat, game_data().cat_defs.get("orange"));
  // The fraction is cut off, not rounded: 3.9 gives 3.
  EXPECT_EQ(run().level, 3);
  EXPECT_EQ(run().turns, run().cat->turns) << "a count the round needs falls back to the cat's";
  EXPECT_TRUE(run().deck.empty()) << "a deck that holds anything but objects reads as empty";
  // These entries are all objects, so they drop out one by one: h404 is not in the registry and
  // the last has no key.
  EXPECT_EQ(hat_keys(), (Keys{"h990"}));
  EXPECT_EQ(run().hats[0]->price, 12);
  // 9 is no known room, so the run falls back to the room a new run starts in.
  EXPECT_EQ(run().room, GameRoom::HAT_SELECT);
  EXPECT_EQ(run().room_data, Json::parse(R"({"a": 1})"));
  EXPECT_EQ(run().run_stats, (RunStats{7, 0, 0}));
  // One element of the wrong type empties the whole list, so t_fruit is lost along with the 3.
  EXPECT_TRUE(run().type_unlocks.empty());
  // Unlock keys are not checked against the registry: c062 stays here, while a deck card with that
  // key is dropped in the next test.
  EXPECT_EQ(run().card_unlocks, (Keys{"c990", "c062"}));
  EXPECT_EQ(run().hat_goal, nullptr);
  EXPECT_EQ(run().hat_cost, 0);
  EXPECT_TRUE(run().hat_goal_cards.empty());
}

TEST_F(RunFileTest, CardsAndHatsTheRegistryDroppedLeaveTheLoadedRunSilently) {
  run().game_new("tabby");
  run().save();
  Json file = file_read();
  file["deck"].push_back(Json::parse(R"({"key": "c062", "payout": 1})"));
  file["hat_goal"] = Json::parse(R"({"key": "h091", "price": 5})");
  ASSERT_TRUE(engine::json_write_file(run_path(), file));
  logged.clear();

  ASSERT_TRUE(run().game_load());
  // The file lists six cards: tabby's four, the c990 that h991 added, and c062, which drops out.
  EXPECT_EQ(run().deck.size(), 5u);
  EXPECT_EQ(run().hat_goal, nullptr);
  EXPECT_TRUE(logged.empty());
}

TEST_F(RunFileTest, CountsTheRoundNeedsTakeTheCatsWhenAbsentOrNotPositive) {
  // Between them the files cover absent, zero, negative, string and null; each must give tabby's
  // own 3, 3 and 6.
  const char* const files[] = {
      R"({"cat": "tabby"})",
      R"({"cat": "tabby", "flips_per_turn": 0, "cards_per_match": -1, "turns": 0})",
      R"({"cat": "tabby", "flips_per_turn": "2", "cards_per_match": null, "turns": -8})",
  };
  engine::dir_make_recursive(folder_ / "profiles/0");
  for (const char* text : files) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(engine::json_write_file(run_path(), Json::parse(text)));
    ASSERT_TRUE(run().game_load());
    EXPECT_EQ(run().flips_per_turn, 3);
    EXPECT_EQ(run().cards_per_match, 3);
    EXPECT_EQ(run().turns, 6);
  }
  ASSERT_TRUE(engine::json_write_file(
      run_path(), Json::parse(R"({"cat": "tabby", "flips_per_turn": 4, "turns": 11})")));
  ASSERT_TRUE(run().game_load());
  EXPECT_EQ(run().flips_per_turn, 4) << "a saved count stays";
  EXPECT_EQ(run().turns, 11);
}

TEST_F(RunFileTest, NoFileAndUnreadableFileDoNotLoad) {
  logged.clear();
  EXPECT_FALSE(run().run_file_exists());
  EXPECT_FALSE(run().game_load());
  EXPECT_FALSE(run().loaded);
  EXPECT_TRUE(logged.empty());

  // A truncated object, valid JSON that is not an object, and an empty file. Each one logs a line,
  // unlike the absent file above, which fails silently.
  for (const char* text : {"{ \"cat\": ", "[1, 2]", ""}) {
    SCOPED_TRACE(text);
    logged.clear();
    ASSERT_TRUE(engine::file_write_atomic(run_path(), text));
    // Existing does not mean loadable, so a caller still has to look at what game_load returns.
    EXPECT_TRUE(run().run_file_exists());
    EXPECT_FALSE(run().game_load());
    EXPECT_FALSE(run().loaded);
    EXPECT_TRUE(logged_line_starting("[run] fail to open run file: "));
    EXPECT_EQ(*engine::file_read_all(run_path()), text) << "the file stays untouched";
  }
}

}  // namespace
