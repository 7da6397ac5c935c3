// The game's command line: what the arguments ask for, or what is wrong with them.
//
//   verlomi [--frames N] [--headless]      -h, --help: the usage
//
// Parsing is pure: main() prints and exits on what it gives back.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
  enum class Action {
    RUN,    // play, with the options below
    HELP,   // print the usage and quit without error
    ERROR,  // print `error` and the usage, and quit with an error
  };
  Action action = Action::RUN;
  long frames = 0;  // quit by itself after this many frames; 0: only when asked to
  bool headless = false;
  std::string error;  // names the option and what it expects
};

// The largest --frames: at 60 frames a second, more than a year.
inline constexpr long kCommandLineMaxFrames = 2147483647;

// The arguments after the program's name.
CommandLine command_line_parse(const std::vector<std::string>& arguments);

// The usage text, starting "Usage: <program> ...", ending in a newline.
std::string command_line_usage(const std::string& program);
