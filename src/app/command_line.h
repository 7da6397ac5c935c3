// The game's command line: what the arguments ask for, or what is wrong with them.
//
//   verlomi [--frames N] [--quit-when-ready] [--headless]      -h, --help: the usage
//   verlomi --match CAT [--deck KEYS] [--seed N] [--difficulty D] [--price C] [--bot] [--headless]
//                                          one round of the match room, for developers: in a
//                                          window, or headless with the bot
//
// Parsing is pure: main() prints and exits on what it gives back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The developer's round of the match room.
struct MatchOptions {
  std::string cat;                // the run's cat
  std::vector<std::string> deck;  // card keys; empty: the cat's starting deck
  std::uint64_t seed = 0;         // the run's generators, the board's and the bot's
  int difficulty = 0;
  long long price = -1;  // the goal hat's price; -1: the new run's
  bool bot = false;      // the bot plays the round
};

struct CommandLine {
  enum class Action {
    RUN,    // play, with the options below
    MATCH,  // one round of the match room with `match`, then quit
    HELP,   // print the usage and quit without error
    ERROR,  // print `error` and the usage, and quit with an error
  };
  Action action = Action::RUN;
  long frames = 0;  // quit by itself after this many frames; 0: only when asked to
  // Quit by itself once the main menu takes input: the start-up benchmark's end point.
  bool quit_when_ready = false;
  bool headless = false;
  MatchOptions match;
  std::string error;  // names the option and what it expects
};

// The largest --frames: at 60 frames a second, more than a year.
inline constexpr long kCommandLineMaxFrames = 2147483647;
inline constexpr int kCommandLineMaxDifficulty = 6;
inline constexpr long long kCommandLineMaxPrice = 1000000000;

// The arguments after the program's name.
CommandLine command_line_parse(const std::vector<std::string>& arguments);

// The usage text, starting "Usage: <program> ...", ending in a newline.
std::string command_line_usage(const std::string& program);
