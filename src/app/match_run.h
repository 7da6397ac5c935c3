// The developer's headless round of the match room: the rules services in a fresh temporary
// user data folder (never the player's, removed at the end), a new run of the cat, one round
// played by the seeded bot on the virtual clock, and its outcome as one JSON line:
//
//   {"cat":"orange","seed":7,"difficulty":0,"victory":true,"total_money":212,"matches":6,
//    "turns_used":8,"frames":2112}
#pragma once

#include <string>

#include "app/command_line.h"

struct MatchRunOutcome {
  bool played = false;
  std::string line;   // the outcome, without a newline, when played
  std::string error;  // what stopped the round, when not
};

MatchRunOutcome match_run_headless(const MatchOptions& options);
