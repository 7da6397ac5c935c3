// The game's command line: each argument list read, or refused with what was wrong.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// Compares action and error text for each case, so an accepted list must also leave the error
// empty.
TEST(CommandLine, ReadsTheOptionsAndRefusesWhatItCannotUseSayingWhy) {
  // Stands alone when the value is missing; when a value is there but cannot be used, the cases
  // add it in quotes after ", not".
  const std::string frames_expects = "--frames expects a number of frames from 1 to 2147483647";
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    // The largest accepted count, 2147483647, fits a long even where that type has 32 bits.
    long frames;
    bool headless;
    std::string error;
    // Has a default so that the rows may leave it out; only the row that expects it names it.
    bool quit_when_ready = false;
  };
  // Pairs of rows fix the limits: 2147483647 is read and 2147483648 refused, as is a number too
  // long for 64 bits, with no clamping. The whole argument must be the number, so "5x" and " 5"
  // both fail. An option is not taken as the value of the one before it: "--match --bot" still
  // lacks its cat. Help wins over a valid option given before it.
  const Case cases[] = {
      {{}, Action::RUN, 0, false, ""},
      {{"--headless", "--frames", "5"}, Action::RUN, 5, true, ""},
      {{"--frames", "2147483647"}, Action::RUN, 2147483647, false, ""},
      {{"--quit-when-ready", "--headless"}, Action::RUN, 0, true, "", true},
      {{"--match", "orange", "--quit-when-ready"},
       Action::ERROR,
       0,
       false,
       "--quit-when-ready waits for the main menu, which --match does not show"},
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
      {{"--match"}, Action::ERROR, 0, false, "--match expects a cat"},
      {{"--match", "--bot"}, Action::ERROR, 0, false, "--match expects a cat"},
      {{"--seed", "3"},
       Action::ERROR,
       0,
       false,
       "--deck, --seed, --difficulty, --price and --bot go with --match"},
      {{"--match", "orange", "--headless"},
       Action::ERROR,
       0,
       false,
       "--match --headless has nobody to play: add --bot"},
      {{"--match", "orange", "--difficulty", "7"},
       Action::ERROR,
       0,
       false,
       "--difficulty expects a difficulty from 0 to 6, not \"7\""},
      {{"--match", "orange", "--seed", "-1"},
       Action::ERROR,
       0,
       false,
       "--seed expects a number from 0 to 18446744073709551615, not \"-1\""},
      {{"--match", "orange", "--price", "1000000001"},
       Action::ERROR,
       0,
       false,
       "--price expects a number of coins from 0 to 1000000000, not \"1000000001\""},
      {{"--match", "orange", "--deck", "c001,,c002"},
       Action::ERROR,
       0,
       false,
       "--deck expects card keys separated by commas, not \"c001,,c002\""},
      {{"--match", "orange", "--deck"},
       Action::ERROR,
       0,
       false,
       "--deck expects card keys separated by commas"},
  };
  for (const Case& c : cases) {
    std::string joined;
    // The brackets show where each argument begins and ends, so " 5" prints as "[ 5]" and its
    // blank can be seen in a failure.
    for (const std::string& argument : c.arguments) joined += " [" + argument + "]";
    SCOPED_TRACE(joined);
    const CommandLine line = command_line_parse(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.error, c.error);
    // For help and errors the other fields are not compared; the zeros and falses in those rows
    // only fill the columns.
    if (c.action != Action::RUN) continue;
    EXPECT_EQ(line.frames, c.frames);
    EXPECT_EQ(line.headless, c.headless);
    EXPECT_EQ(line.quit_when_ready, c.quit_when_ready);
  }
}

// Reads lists that ask for a match, which gives an action of its own instead of RUN, and compares
// each match option with the row.
TEST(CommandLine, ReadsTheMatchRoomsRound) {
  struct Case {
    std::vector<std::string> arguments;
    bool headless;
    MatchOptions match;
  };
  // The first row shows the values left when an option is absent: price is -1, so that a price of
  // 0 given in the last row stays distinct from none. That row also puts options before --match,
  // repeats a card key that must be kept in its place, and uses the largest 64-bit seed.
  const Case cases[] = {
      {{"--match", "orange"}, false, {"orange", {}, 0, 0, -1, false}},
      {{"--match", "orange", "--seed", "7", "--bot", "--headless"},
       true,
       {"orange", {}, 7, 0, -1, true}},
      {{"--headless", "--bot", "--deck", "c001,c002,c001", "--match", "wizard", "--difficulty", "6",
        "--price", "0", "--seed", "18446744073709551615"},
       true,
       {"wizard", {"c001", "c002", "c001"}, 18446744073709551615ULL, 6, 0, true}},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& argument : c.arguments) joined += " [" + argument + "]";
    SCOPED_TRACE(joined);
    const CommandLine line = command_line_parse(c.arguments);
    // Stops at the first list not read as a match and prints the parser's own reason, since the
    // fields below would mean nothing then.
    ASSERT_EQ(line.action, Action::MATCH) << line.error;
    EXPECT_EQ(line.headless, c.headless);
    EXPECT_EQ(line.match.cat, c.match.cat);
    EXPECT_EQ(line.match.deck, c.match.deck);
    EXPECT_EQ(line.match.seed, c.match.seed);
    EXPECT_EQ(line.match.difficulty, c.match.difficulty);
    EXPECT_EQ(line.match.price, c.match.price);
    EXPECT_EQ(line.match.bot, c.match.bot);
  }
}

TEST(CommandLine, TheUsageNamesEveryOption) {
  // The program name is passed in and must come back in the first line of the usage text.
  const std::string usage = command_line_usage("verlomi");
  EXPECT_TRUE(usage.starts_with("Usage: verlomi [--frames N] [--quit-when-ready] [--headless]\n"));
  // The first line is fixed word for word above; these need only appear somewhere in the text,
  // each with the placeholder for its value.
  for (const char* option :
       {"--frames N", "--quit-when-ready", "--headless", "--match CAT", "--deck KEYS", "--seed N",
        "--difficulty D", "--price C", "--bot", "-h, --help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
