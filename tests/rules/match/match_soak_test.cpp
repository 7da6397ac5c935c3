// Rounds of the match room played by the seeded bot on random decks from the registry, every
// cat, every difficulty, any price and frame length, with the room's invariants checked each
// frame and its accounts at the end. VERLOMI_SOAK_ROUNDS sets how many rounds run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/match_data.h"
#include "rules/content/xp_thresholds.h"
#include "rules/match/match_bot.h"
#include "rules/match/match_game.h"
#include "support/rules_context.h"

namespace {

constexpr int CI_ROUNDS = 100;
// The limit for a round that does not end. At 1/60 s a frame it is about 6,667 seconds of play; a
// round that runs into it is reported through the -1 that play() checks for.
constexpr long MAX_FRAMES = 400000;

int soak_rounds() {
  const char* text = std::getenv("VERLOMI_SOAK_ROUNDS");
  if (!text) return CI_ROUNDS;
  // atoi gives 0 for text that is not a number, so such text falls back to CI_ROUNDS just as 0 and
  // negative values do: "250" runs 250 rounds, "abc" runs 100.
  const int rounds = std::atoi(text);
  return rounds > 0 ? rounds : CI_ROUNDS;
}

// What a round was dealt: enough to replay it by hand.
struct RoundSetup {
  std::uint64_t seed = 0;
  std::string cat;
  int difficulty = 0;
  std::vector<std::string> deck;
  Money price = 0;
  double delta = 0.0;
  std::map<std::string, bool> tutorials_seen;

  // Goes into the trace of the round, so each failed check names its setup. The frame length is
  // printed with six decimals, 1/60 as 0.016667; round_setup with the same seed and keys gives the
  // exact value again.
  std::string describe() const {
    std::string text = "seed " + std::to_string(seed) + ", " + cat + ", difficulty " +
                       std::to_string(difficulty) + ", price " + std::to_string(price) +
                       ", frame " + std::to_string(delta) + " s, deck";
    for (const std::string& key : deck) text += " " + key;
    return text;
  }
};

// All draws come from one generator in a fixed order, so a seed stands for one setup as long as
// the keys stay the same. Adding, removing or moving a draw changes the rounds of existing seeds.
// `keys` must not be empty, because the pool is drawn from index 0 to size - 1.
RoundSetup round_setup(std::uint64_t seed, const std::vector<std::string>& keys) {
  engine::RandomNumberGenerator draw;
  draw.set_seed(seed);
  RoundSetup setup;
  setup.seed = seed;
  const char* cats[] = {"orange", "grumpy", "wizard"};
  // randi_range includes both ends, so 0 to 2 covers the three cats.
  setup.cat = cats[draw.randi_range(0, 2)];
  setup.difficulty = static_cast<int>(draw.randi_range(0, 6));
  // A few keys to draw from, so that sets form and match.
  std::vector<std::string> pool;
  // Keys are drawn with repetition, so a pool of 12 can hold fewer than 12 different keys, and a
  // repeated key becomes more frequent in the deck.
  const auto pool_size = draw.randi_range(1, 12);
  for (std::int64_t i = 0; i < pool_size; ++i)
    pool.push_back(keys[static_cast<std::size_t>(
        draw.randi_range(0, static_cast<std::int64_t>(keys.size()) - 1))]);
  // The board has 16 positions, so the decks range from a few cards on a mostly empty board to
  // more cards than it can hold at once.
  const int count = static_cast<int>(draw.randi_range(3, 40));
  for (int i = 0; i < count; ++i)
    setup.deck.push_back(pool[static_cast<std::size_t>(
        draw.randi_range(0, static_cast<std::int64_t>(pool.size()) - 1))]);
  // One round in four draws its price from 0 to 3000, the others from 0 to 60.
  setup.price = draw.randi_range(0, 3) == 0 ? draw.randi_range(0, 3000) : draw.randi_range(0, 60);
  // Half the rounds at the desktop's frame, the others at any length up to half a second.
  setup.delta = draw.randf() < 0.5 ? 1.0 / 60.0 : draw.randf_range(1.0 / 60.0, 0.5);
  for (const char* tutorial : {"match_game", "first_match", "round_complete"})
    setup.tutorials_seen[tutorial] = draw.randf() < 0.5;
  return setup;
}

// Each position is its key with ^ for face up or _ for face down, and a dot stands for an empty
// one, as in "c001^ . c001_ ".
std::string board_text(const MatchGame& room) {
  std::string text;
  for (const CardDataPtr& card : room.board)
    text += card ? card->key + (card->revealed ? "^ " : "_ ") : std::string(". ");
  return text;
}

// Looks that also add up the payouts of the matches as the scoring finds them.
class SoakLooks : public RoundEndLooks {
 public:
  void round_complete_show(const RoundCompleteFields& fields) override {
    RoundEndLooks::round_complete_show(fields);
    // Starts from zero each time and sums money times multiplier over the matches, an account made
    // apart from the room's own for play() to compare with.
    payouts = 0;
    for (const MatchDataPtr& match : room->matches)
      payouts = money_add(payouts, money_mul(match->money, match->multiplier));
  }
  // Read without a check when the round completes, so it has to be set before then. The room is
  // built with a pointer to these looks, so play() can fill this in only after room_make.
  const MatchGame* room = nullptr;
  Money payouts = 0;
};

class MatchSoakTest : public RulesTest {
 protected:
  MatchSoakTest() {
    // Keeps error lines and lines that carry the room's tag; play() expects none of them by the
    // end of a round.
    engine::log_sink_set([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::ERROR || line.find("[match_game]") != std::string_view::npos)
        logged_.emplace_back(line);
    });
  }
  // The sink holds a pointer to this fixture, so it has to be removed before the fixture is gone,
  // or the next log line would call into a destroyed object.
  ~MatchSoakTest() override { engine::log_sink_set({}); }

  // The room's state agrees with itself; true when it does.
  static bool invariants_hold(const MatchGame& room, const PlayerRun& run) {
    // Collects the cards by address, so inserting one that already lies at another position fails
    // and shows the duplicate. Equal keys on different cards are fine.
    std::set<const CardData*> placed;
    for (int i = 0; i < MatchGame::BOARD_SIZE; ++i) {
      const CardDataPtr& card = room.board[static_cast<std::size_t>(i)];
      if (!card) continue;
      EXPECT_EQ(card->board_i, i) << card->key << " on the board";
      EXPECT_TRUE(placed.insert(card.get()).second) << card->key << " twice on the board";
    }
    if (run.cat) {
      // The room keeps multi_add as a value of its own; working it out again from the experience,
      // the cat and the difficulty has to give the same number.
      EXPECT_EQ(room.multi_add, xp_step(room.xp, run.cat->xp_limits_for(run.difficulty)).multiplier)
          << "xp " << room.xp;
    }
    EXPECT_EQ(room.busy(), room.scheduler().state_current() != nullptr);
    // HasFailure covers the whole test so far, so this also returns false when an earlier check
    // has failed.
    return !::testing::Test::HasFailure();
  }

  // A room for the round, its run dealt as the setup says.
  MatchGame& room_make(const RoundSetup& setup, RoundEndLooks& looks) {
    PlayerRun& run = rules_.run();
    // game_new comes first, so that the deck, price and seed of the setup replace whatever it put
    // into the run.
    run.game_new(setup.cat, setup.difficulty);
    run.deck.clear();
    for (const std::string& key : setup.deck) run.deck.push_back(CardData::from_key(key));
    run.hat_cost = setup.price;
    run.rng.set_seed(setup.seed);
    // The room gets a pointer to the fixture's map, so the const setup is copied into it and stays
    // unchanged for another pass.
    tutorials_ = setup.tutorials_seen;
    room_ = std::make_unique<MatchGame>(
        MatchGameServices{&run, &rules_.profile(), &tutorials_, nullptr}, &looks);
    // The run and the board have separate generators. Both are seeded, because a replay depends on
    // the two of them.
    room_->rng_board.set_seed(setup.seed);
    return *room_;
  }

  void play(const RoundSetup& setup) {
    SCOPED_TRACE(setup.describe());
    SoakLooks looks;
    MatchGame& room = room_make(setup, looks);
    PlayerRun& run = rules_.run();
    looks.room = &room;
    const Money snacks_before = run.cat_snacks;
    const bool hatless = run.hats.empty();  // no hat changes the coins as they are scored
    MatchBot bot(setup.seed);
    room.game_start();
    bool holding = true;
    const long frames = match_bot_play(room, bot, looks, setup.delta, MAX_FRAMES, [&] {
      // After the first broken invariant the check is skipped, so one fault does not repeat its
      // messages on each of the remaining frames.
      if (holding) holding = invariants_hold(room, run);
    });
    ASSERT_TRUE(holding);
    ASSERT_NE(frames, -1) << "the round never ended: round_ended " << room.round_ended << ", busy "
                          << room.busy() << ", completed " << looks.round_completed << ", scored "
                          << looks.scored << ", turns left " << room.turns_remaining << ", flips "
                          << room.flips << ", deck " << room.deck.size() << ", board "
                          << board_text(room);
    EXPECT_TRUE(room.round_ended);
    EXPECT_FALSE(room.busy());
    ASSERT_TRUE(looks.round_completed);
    const RoundCompleteFields& shown = looks.shown;
    EXPECT_EQ(shown.victory, room.victory);
    EXPECT_EQ(shown.money_end, shown.money_after_matches - shown.hat_cost);
    // The price is taken only on a victory. With 50 coins after the matches and a price of 20, a
    // won round ends with 30; a lost round with 10 coins shows a money_end of -10, but the room
    // keeps the 10.
    EXPECT_EQ(room.total_money, room.victory ? shown.money_end : shown.money_after_matches);
    if (hatless) {
      EXPECT_EQ(shown.money_after_matches, shown.money_start + looks.payouts);
    }
    EXPECT_EQ(shown.total_matches, room.match_number);
    EXPECT_EQ(shown.snacks_start, snacks_before);
    EXPECT_GE(shown.snacks_end - shown.snacks_start, 0);
    EXPECT_LE(shown.snacks_end - shown.snacks_start, 600);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(logged_.empty()) << logged_.front();
    logged_.clear();
    // The room points to `looks`, a local of this function, so it is destroyed while they still
    // exist.
    room_.reset();
  }

  std::map<std::string, bool> tutorials_;
  std::unique_ptr<MatchGame> room_;
  std::vector<std::string> logged_;
};

std::vector<std::string> playable_card_keys() {
  std::vector<std::string> keys;
  for (const auto& entry : game_data().card_defs) {
    // Definitions without a prototype have no card to deal, and those marked out of play are left
    // out of the random decks.
    if (entry.prototype && !entry.prototype->out_of_play) keys.push_back(entry.key);
  }
  return keys;
}

TEST_F(MatchSoakTest, BotRoundsOnRandomDecksKeepTheRoomConsistentAndEndWithTheCoinsAddingUp) {
  const std::vector<std::string> keys = playable_card_keys();
  ASSERT_FALSE(keys.empty());
  const int rounds = soak_rounds();
  // An ASSERT inside play() leaves only play(), so the loop itself has to look for failures. It
  // stops at the first bad round; round r uses seed r + 1.
  for (int r = 0; r < rounds && !HasFatalFailure() && !HasFailure(); ++r)
    play(round_setup(static_cast<std::uint64_t>(r) + 1, keys));
}

// The bot plays what it saw: the same seed on the same round presses the same cards.
TEST_F(MatchSoakTest, TheSameSeedPlaysTheSameRound) {
  const RoundSetup setup = round_setup(11, playable_card_keys());
  std::vector<std::string> outcomes;
  for (int pass = 0; pass < 2; ++pass) {
    RoundEndLooks looks;
    // room_make seeds the run and the board again on each pass, so the second pass starts from the
    // same state as the first.
    MatchGame& room = room_make(setup, looks);
    MatchBot bot(setup.seed);
    room.game_start();
    const long frames = match_bot_play(room, bot, looks, setup.delta, MAX_FRAMES);
    // The frame count is part of the outcome, so two passes that reach the same result at a
    // different pace still count as different.
    outcomes.push_back(std::to_string(frames) + " frames, " + std::to_string(room.match_number) +
                       " matches, " + std::to_string(room.turns_used) + " turns, " +
                       std::to_string(room.total_money) + " coins");
  }
  EXPECT_EQ(outcomes[0], outcomes[1]);
}

}  // namespace
