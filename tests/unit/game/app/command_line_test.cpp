// The game's command line: each argument list read, or refused with what was wrong.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ReadsTheOptionsAndRefusesWhatItCannotUseSayingWhy) {
  const std::string frames_expects = "--frames expects a number of frames from 1 to 2147483647";
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    long frames;
    bool headless;
    std::string error;
  };
  const Case cases[] = {
      {{}, Action::RUN, 0, false, ""},
      {{"--headless", "--frames", "5"}, Action::RUN, 5, true, ""},
      {{"--frames", "2147483647"}, Action::RUN, 2147483647, false, ""},
      {{"-h"}, Action::HELP, 0, false, ""},
      {{"--frames", "5", "--help"}, Action::HELP, 0, false, ""},
      {{"--frames"}, Action::ERROR, 0, false, frames_expects},
      {{"--frames", "99999999999999999999"},
       Action::ERROR,
       0,
       false,
       frames_expects + ", not \"99999999999999999999\""},
      {{"--frames", "2147483648"},
       Action::ERROR,
       0,
       false,
       frames_expects + ", not \"2147483648\""},
      {{"--frames", "0"}, Action::ERROR, 0, false, frames_expects + ", not \"0\""},
      {{"--frames", "-3"}, Action::ERROR, 0, false, frames_expects + ", not \"-3\""},
      {{"--frames", "5x"}, Action::ERROR, 0, false, frames_expects + ", not \"5x\""},
      {{"--frames", " 5"}, Action::ERROR, 0, false, frames_expects + ", not \" 5\""},
      {{"--window"}, Action::ERROR, 0, false, "unknown option \"--window\""},
      {{"--headless", "extra"}, Action::ERROR, 0, false, "unknown option \"extra\""},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& argument : c.arguments) joined += " [" + argument + "]";
    SCOPED_TRACE(joined);
    const CommandLine line = command_line_parse(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.error, c.error);
    if (c.action != Action::RUN) continue;
    EXPECT_EQ(line.frames, c.frames);
    EXPECT_EQ(line.headless, c.headless);
  }
}

TEST(CommandLine, TheUsageNamesEveryOption) {
  const std::string usage = command_line_usage("verlomi");
  EXPECT_TRUE(usage.starts_with("Usage: verlomi [--frames N] [--headless]\n"));
  for (const char* option : {"--frames N", "--headless", "-h, --help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
