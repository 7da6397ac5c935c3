// The developer's round of the match room, headless or in a window. Headless: the rules services in
// a fresh temporary user data folder (never the player's, removed at the end), a new run of the
// cat, one round played by the seeded bot on the virtual clock, and its outcome as one JSON line:
//
//   {"cat":"orange","seed":7,"difficulty":0,"victory":true,"total_money":212,"matches":6,
//    "turns_used":8,"frames":2112}
#pragma once

#include <atomic>
#include <string>

#include "app/command_line.h"

struct MatchRunOutcome {
  bool played = false;
  std::string line;   // the outcome, without a newline, when played
  std::string error;  // what stopped the round, when not
};

MatchRunOutcome match_run_headless(const MatchOptions& options);

// The same round in a window on the match room's screen: the player plays it, or the bot
// with `options.bot`. It ends when the end-of-round panel is left, the window is closed,
// `quit_flag` goes up or after `frames` frames (0: no limit); the outcome is that of the
// round as far as it went. No tutorial opens and the developer's keys 7 and 8 work.
MatchRunOutcome match_run_windowed(const MatchOptions& options, long frames,
                                   const std::atomic<bool>* quit_flag);
