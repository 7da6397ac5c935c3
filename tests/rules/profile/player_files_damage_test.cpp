// The three player files (settings, profile, run) each damaged in the ways a disk, an older or
// newer game, or a hand edit can damage them: the game starts, plays on and saves, and the
// bytes the player had are still somewhere on disk afterwards.
#include <cerrno>
#include <functional>
#include <string>

#include "profile_game.h"
#include "rules/core/damaged_file.h"
#include "rules/run/player_run.h"

namespace {

// A value nested `levels` deep: far past what the reader accepts.
std::string nested(int levels) {
  return std::string(static_cast<std::size_t>(levels), '[') +
         std::string(static_cast<std::size_t>(levels), ']');
}

// Tests run as root, whom file permissions never stop: reads of one path fail as they would
// for a player without read permission.
class UnreadablePath {
 public:
  explicit UnreadablePath(std::string path) {
    engine::file_open_failure_hook_set(
        [path](const std::string& opened) { return opened == path ? EACCES : 0; });
  }
  ~UnreadablePath() { engine::file_open_failure_hook_set({}); }
};

enum class Outcome {
  KEPT_ASIDE,  // the original bytes are under the damaged name, a valid file in its place
  UNTOUCHED,   // the file is left as it was, nothing set aside, nothing written over it
};

struct Case {
  const char* name;
  const char* file;  // in the profile folder
  std::string content;
  bool unreadable;
  Outcome outcome;
  const char* logged;  // a part of an error or warning line
  std::function<void()> check = nullptr;
};

class PlayerFilesDamage : public ProfileGame {
 protected:
  // Starts the game over the file, plays what touches it and quits.
  void play(const Case& c, const std::string& today) {
    start(today);
    if (std::string(c.file) == "run.json") {
      if (!run().game_load()) run().game_new("orange");
      if (c.check) c.check();
      run().save();
    } else if (c.check) {
      c.check();
    }
    quit();
  }

  bool logged_problem(const std::string& part) const {
    return !lines(engine::LogLevel::ERROR, part).empty() ||
           !lines(engine::LogLevel::WARNING, part).empty();
  }
};

TEST_F(PlayerFilesDamage, EachDamageKeepsTheOriginalBytesAndTheGameGoesOn) {
  const std::string deep = nested(12000);
  const std::string today = damaged_file_date_today();
  const Case cases[] = {
      {"settings nested too deep", "settings.json", R"({"tutorials": )" + deep + "}", false,
       Outcome::KEPT_ASIDE, "nested more than 256 levels deep"},
      {"profile nested too deep", "profile.json", R"({"stats": {"TOTAL": )" + deep + "}}", false,
       Outcome::KEPT_ASIDE, "nested more than 256 levels deep"},
      {"run nested too deep", "run.json", R"({"cat": "orange", "room_data": )" + deep + "}", false,
       Outcome::KEPT_ASIDE, "nested more than 256 levels deep"},

      {"one cat unlock of the wrong type", "profile.json",
       R"({"cat_unlocks": {"orange": 4, "grumpy": "x"}, "discovery": {"c001": 1}})", false,
       Outcome::KEPT_ASIDE, "cat_unlocks",
       [this] {
         EXPECT_EQ(profile().cat_unlocks, (OrderedMap<int>{{"orange", 0}}));
         EXPECT_EQ(profile().discovery, (OrderedMap<int>{{"c001", 1}}));
       }},
      {"one type unlock of the wrong type", "profile.json",
       R"({"type_unlocks": {"t_tool": true, "t_hero": 1}})", false, Outcome::KEPT_ASIDE,
       "type_unlocks", [this] { EXPECT_FALSE(profile().type_unlocked("t_tool")); }},
      {"one condition unlock of the wrong type", "profile.json",
       R"({"condition_unlocks": {"c001": true, "h001": null}})", false, Outcome::KEPT_ASIDE,
       "condition_unlocks", [this] { EXPECT_TRUE(profile().condition_unlocks.empty()); }},
      {"one discovery of the wrong type", "profile.json",
       R"({"discovery": {"c001": 2, "c002": [2]}})", false, Outcome::KEPT_ASIDE, "discovery",
       [this] { EXPECT_TRUE(profile().discovery.empty()); }},
      {"one statistics bucket that is not an object", "profile.json",
       R"({"stats": {"TOTAL": {"runs": 3}, "orange": 5}})", false, Outcome::KEPT_ASIDE, "stats",
       [this] { EXPECT_EQ(profile().stat_get_int("runs"), 0); }},

      {"settings of a later version", "settings.json",
       R"({"save_version": 99, "music": 20, "lights": "dim"})", false, Outcome::KEPT_ASIDE,
       "later version"},
      {"profile of a later version", "profile.json",
       R"({"save_version": 99, "cat_unlocks": {"orange": 2}, "trophies": [1]})", false,
       Outcome::KEPT_ASIDE, "later version",
       [this] {
         EXPECT_EQ(profile().cat_unlocks, (OrderedMap<int>{{"orange", 2}}));
       }},
      {"run of a later version", "run.json",
       R"({"save_version": 99, "cat": "orange", "level": 2, "relics": [1]})", false,
       Outcome::KEPT_ASIDE, "[run] damaged run file set aside",
       [this] { EXPECT_EQ(run().level, 2); }},

      {"settings that cannot be read", "settings.json", R"({"music": 20})", true,
       Outcome::UNTOUCHED, "Permission denied"},
      {"profile that cannot be read", "profile.json", R"({"cat_unlocks": {"orange": 3}})", true,
       Outcome::UNTOUCHED, "Permission denied"},
      {"run that cannot be read", "run.json", R"({"cat": "orange", "level": 3})", true,
       Outcome::UNTOUCHED, "Permission denied"},

      {"run numbers outside their fields", "run.json",
       R"({"cat": "orange", "level": 4294967299, "turns": -2147483649, "flips_per_turn": 1e19,
           "difficulty": 18446744073709551615})",
       false, Outcome::KEPT_ASIDE, "[run] damaged run file set aside",
       [this] {
         EXPECT_EQ(run().level, 0);
         // Counts a round cannot do without fall back to the cat's.
         EXPECT_EQ(run().turns, run().cat->turns);
         EXPECT_EQ(run().flips_per_turn, run().cat->flips_per_turn);
         EXPECT_EQ(run().difficulty, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logged.clear();
    engine::dir_remove_recursive(dir());
    engine::dir_make_recursive(dir());
    const std::string path = dir(c.file);
    ASSERT_TRUE(engine::file_write_atomic(path, c.content));
    const std::string aside = path + ".damaged-" + today;
    {
      std::optional<UnreadablePath> unreadable;
      if (c.unreadable) unreadable.emplace(path);
      play(c, today);
    }
    EXPECT_TRUE(logged_problem(c.logged));
    if (c.outcome == Outcome::KEPT_ASIDE) {
      EXPECT_EQ(engine::file_read_all(aside), c.content);
      const auto saved = engine::json_read_file(path);
      ASSERT_TRUE(saved.has_value());
      EXPECT_TRUE(saved->is_object());
      EXPECT_NE((*saved)["save_version"], 99);
    } else {
      EXPECT_EQ(engine::file_read_all(path), c.content);
      EXPECT_FALSE(engine::path_exists(aside));
    }
  }
}

}  // namespace
