// One headless bot round of the match room for the benchmarks: a new run of the orange cat,
// its generators, the board's and the bot's seeded alike, played from the start to the end of
// the scoring count at frames of `delta` seconds.
#pragma once

#include <cstdint>

#include "rules/core/money.h"
#include "rules/match/match_bot.h"
#include "rules/match/match_game.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/services/rules_services.h"

namespace bench {

inline constexpr long kBotRoundMaxFrames = 400000;

// The room's total money after the round in `total_money`; the frames it took, or -1 when
// the round did not end.
inline long bot_round_play(RulesServices& rules, std::uint64_t seed, double delta,
                           Money* total_money = nullptr) {
  PlayerRun& run = rules.run();
  run.game_new("orange");
  run.rng.set_seed(seed);
  RoundEndLooks looks;
  MatchGame room(MatchGameServices{&run, &rules.profile(), nullptr, nullptr}, &looks);
  room.rng_board.set_seed(seed);
  MatchBot bot(seed);
  room.game_start();
  const long frames = match_bot_play(room, bot, looks, delta, kBotRoundMaxFrames);
  if (total_money) *total_money = room.total_money;
  return frames;
}

}  // namespace bench
