// Rounds of the match room played by the seeded bot with random stacks of the registry's hats
// on random decks: whatever the hats' effects do to the board, the deck and the matches, the
// room stays consistent each frame, the round ends, is counted and cleaned up, and nothing is
// logged as an error. VERLOMI_SOAK_ROUNDS sets how many rounds run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/hats/temporary_cards.h"
#include "rules/match/match_bot.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"
#include "support/rules_context.h"

namespace {

constexpr int CI_ROUNDS = 60;
constexpr long MAX_FRAMES = 400000;

int soak_rounds() {
  const char* text = std::getenv("VERLOMI_SOAK_ROUNDS");
  const int rounds = text ? std::atoi(text) : 0;
  return rounds > 0 ? rounds : CI_ROUNDS;
}

template <class Map>
std::vector<std::string> playable_keys(const Map& defs) {
  std::vector<std::string> keys;
  for (const auto& entry : defs) {
    if (entry.prototype && !entry.prototype->out_of_play) keys.push_back(entry.key);
  }
  return keys;
}

std::string pick(const std::vector<std::string>& keys, engine::RandomNumberGenerator& draw) {
  return keys[static_cast<std::size_t>(
      draw.randi_range(0, static_cast<std::int64_t>(keys.size()) - 1))];
}

class HatsSoakTest : public RulesTest {
 protected:
  HatsSoakTest() {
    engine::log_sink_set([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::ERROR) logged_.emplace_back(line);
    });
  }
  ~HatsSoakTest() override { engine::log_sink_set({}); }

  void play(std::uint64_t seed, const std::vector<std::string>& card_keys,
            const std::vector<std::string>& hat_keys) {
    engine::RandomNumberGenerator draw;
    draw.set_seed(seed);
    PlayerRun& run = rules_.run();
    run.game_new("orange", static_cast<int>(draw.randi_range(0, 6)));
    run.deck.clear();
    run.hats.clear();
    run.rng.set_seed(seed);
    run.hat_cost = draw.randi_range(0, 200);
    // A few keys, so that sets form; the hats join as a run gets them, each seeing the deck.
    std::vector<std::string> pool;
    for (std::int64_t i = draw.randi_range(1, 10); i > 0; --i)
      pool.push_back(pick(card_keys, draw));
    for (std::int64_t i = draw.randi_range(4, 36); i > 0; --i)
      run.deck.push_back(CardData::from_key(pick(pool, draw)));
    std::string described = "seed " + std::to_string(seed) + ", hats";
    std::set<std::string> worn;
    for (std::int64_t i = draw.randi_range(1, 8); i > 0; --i) {
      const std::string key = pick(hat_keys, draw);
      if (!worn.insert(key).second) continue;
      run.hat_add(HatData::from_key(key));
      described += " " + key;
    }
    SCOPED_TRACE(described);

    RoundEndLooks looks;
    std::map<std::string, bool> tutorials{{"match_game", true}, {"first_match", true}};
    MatchGame room(MatchGameServices{&run, &rules_.profile(), &tutorials, nullptr}, &looks);
    room.rng_board.set_seed(seed);
    MatchBot bot(seed);
    room.game_start();
    bool holding = true;
    const long frames = match_bot_play(room, bot, looks, 1.0 / 30.0, MAX_FRAMES, [&] {
      if (!holding || looks.scored) return;
      std::set<const CardData*> placed;
      for (int i = 0; i < MatchGame::BOARD_SIZE; ++i) {
        const CardDataPtr& card = room.board[static_cast<std::size_t>(i)];
        if (!card) continue;
        EXPECT_EQ(card->board_i, i) << card->key;
        EXPECT_TRUE(placed.insert(card.get()).second) << card->key << " twice on the board";
      }
      holding = !HasFailure();
    });
    ASSERT_TRUE(holding);
    ASSERT_NE(frames, -1) << "the round never ended";
    EXPECT_TRUE(room.round_ended);
    EXPECT_TRUE(looks.round_completed);
    // What the round made for itself has left the deck again.
    for (const CardDataPtr& card : run.deck) {
      ASSERT_TRUE(card);
      EXPECT_FALSE(card->deleted) << card->key;
      EXPECT_FALSE(card_is_temporary(*card)) << card->key;
      EXPECT_GE(card->money_payout, 0) << card->key;
    }
    EXPECT_TRUE(logged_.empty()) << logged_.front();
    logged_.clear();
  }

  std::vector<std::string> logged_;
};

TEST_F(HatsSoakTest, BotRoundsWithRandomHatStacksStayConsistentAndEnd) {
  const std::vector<std::string> card_keys = playable_keys(game_data().card_defs);
  const std::vector<std::string> hat_keys = playable_keys(game_data().hat_defs);
  ASSERT_FALSE(card_keys.empty());
  ASSERT_FALSE(hat_keys.empty());
  const int rounds = soak_rounds();
  for (int r = 0; r < rounds && !HasFailure(); ++r)
    play(static_cast<std::uint64_t>(r) + 1, card_keys, hat_keys);
}

}  // namespace
