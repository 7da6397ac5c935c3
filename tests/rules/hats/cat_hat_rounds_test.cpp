// Each cat's starting hat over two rounds of a new run, played by the seeded bot in the headless
// match room: the grumpy cat's candy bowler pays the last match one coin per hat of the stack,
// the wizard's seer hat shows every dealt card briefly and adds a turn at each round's end, the
// orange cat's hat collects on the turns without a match. The cats find their hats as the
// definitions load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/match/match_bot.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"
#include "support/rules_context.h"

namespace {

constexpr long MAX_FRAMES = 200000;
constexpr double FRAME = 1.0 / 30.0;

class CatHatRoundsTest : public RulesTest {
 protected:
  CatHatRoundsTest() {
    engine::log_sink_set([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::ERROR) errors_.emplace_back(line);
    });
  }
  ~CatHatRoundsTest() override { engine::log_sink_set({}); }

  PlayerRun& run() { return rules_.run(); }

  // One round of the run, started, played and counted; `at_start` sees the room once it waits
  // for the first flip, `at_end` once the round's end hooks have run and before its count.
  void round_play(std::uint64_t seed, const std::function<void(MatchGame&)>& at_start,
                  const std::function<void(MatchGame&)>& at_end) {
    RoundEndLooks looks;
    std::map<std::string, bool> tutorials{{"match_game", true}, {"first_match", true}};
    MatchGame room(MatchGameServices{&run(), &rules_.profile(), &tutorials, nullptr}, &looks);
    room.rng_board.set_seed(seed);
    MatchBot bot(seed);
    room.game_start();
    room.process(FRAME);
    for (int i = 0; i < 20000 && room.busy(); ++i) room.process(FRAME);
    at_start(room);
    bool ended = false;
    const long frames = match_bot_play(room, bot, looks, FRAME, MAX_FRAMES, [&] {
      if (ended || !room.round_ended) return;
      ended = true;
      at_end(room);
    });
    ASSERT_NE(frames, -1) << "the round never ended";
    EXPECT_TRUE(ended);
    EXPECT_TRUE(room.victory);
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    // The run screen empties the bonus books as it leaves the room.
    for (const CardDataPtr& card : run().deck) card->sources_bonus.clear();
  }

  std::vector<std::string> errors_;
};

TEST_F(CatHatRoundsTest, EveryCatFindsItsStartingHatAsTheDefinitionsLoad) {
  errors_.clear();
  game_data().load_defs();
  for (const std::string& line : errors_) {
    EXPECT_FALSE(line.starts_with("[hat_data]") && line.ends_with("not found")) << line;
  }
  const std::pair<const char*, const char*> hats[] = {
      {"orange", "h007"}, {"grumpy", "h089"}, {"wizard", "h034"}};
  for (const auto& [cat_key, hat_key] : hats) {
    const CatData* cat = game_data().cat_defs.get(cat_key);
    ASSERT_TRUE(cat) << cat_key;
    ASSERT_TRUE(cat->hat) << cat_key;
    EXPECT_EQ(cat->hat->key, hat_key);
  }
}

TEST_F(CatHatRoundsTest, TheGrumpyCatsBowlerPaysTheLastMatchOnePerHat) {
  run().game_new("grumpy");
  run().rng.set_seed(3);
  ASSERT_EQ(run().hats.size(), 1u);
  ASSERT_EQ(run().hats[0]->key, "h089");
  int triggers = 0;
  run().hats[0]->triggered.connect([&] { ++triggers; });
  // The first round's goal joins the stack, so the second round's stack is two high.
  run().hat_goal = HatData::from_key("h001");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const Money per_card = static_cast<Money>(run().hats.size());
    EXPECT_EQ(per_card, round + 1);
    round_play(
        static_cast<std::uint64_t>(round) + 11, [](MatchGame&) {},
        [&](MatchGame& room) {
          ASSERT_GT(room.match_number, 0);
          for (int i = 0; i < room.match_number; ++i) {
            const MatchData& match = *room.matches[static_cast<std::size_t>(i)];
            const Money want = i == room.match_number - 1 ? per_card : 0;
            for (const CardDataPtr& card : match.card_data_list)
              EXPECT_EQ(card->sources_bonus.get("h089"), want) << "match " << i;
          }
        });
    EXPECT_EQ(triggers, round + 1);
  }
}

TEST_F(CatHatRoundsTest, TheWizardsSeerHatShowsTheDealAndAddsATurnEachRound) {
  run().game_new("wizard");
  run().rng.set_seed(5);
  ASSERT_EQ(run().hats.size(), 1u);
  ASSERT_EQ(run().hats[0]->key, "h034");
  ASSERT_EQ(run().turns, 5);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const int turns = run().turns;
    EXPECT_EQ(turns, 5 + round);
    round_play(
        static_cast<std::uint64_t>(round) + 21,
        [&](MatchGame& room) {
          // Every dealt card was shown once and is face down again, and nothing matched.
          const auto dealt = std::count_if(room.board.begin(), room.board.end(),
                                           [](const CardDataPtr& card) { return card != nullptr; });
          EXPECT_EQ(dealt, 8);
          EXPECT_EQ(room.total_reveals, dealt);
          for (const CardDataPtr& card : room.board) {
            if (card) {
              EXPECT_FALSE(card->revealed) << card->key;
            }
          }
          EXPECT_EQ(room.match_number, 0);
          EXPECT_EQ(room.turns_remaining, turns);
        },
        [](MatchGame&) {});
    EXPECT_EQ(run().turns, turns + 1);
  }
}

TEST_F(CatHatRoundsTest, TheOrangeCatsHatCollects3OnEachTurnWithoutAMatch) {
  run().game_new("orange");
  run().rng.set_seed(9);
  ASSERT_EQ(run().hats.size(), 1u);
  ASSERT_EQ(run().hats[0]->key, "h007");
  std::vector<Money> collected;
  run().hats[0]->money_collected.connect([&](Money amount) { collected.push_back(amount); });
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    collected.clear();
    int turns = 0;
    round_play(
        static_cast<std::uint64_t>(round) + 31, [](MatchGame&) {},
        [&](MatchGame& room) { turns = room.turns_used; });
    EXPECT_EQ(collected, std::vector<Money>(collected.size(), 3));
    EXPECT_GT(collected.size(), 0u);
    EXPECT_LT(static_cast<int>(collected.size()), turns);  // not on the turns that matched
  }
}

}  // namespace
