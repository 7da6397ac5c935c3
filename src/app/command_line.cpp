/*
 * Turns the argument list into a CommandLine in one pass from left to right, stopping at the first
 * help option or bad argument, and builds the usage text. An option with a value takes the next
 * argument by advancing the index; numbers and card keys go through readers that check their form.
 * Rules between options wait until the pass is over, so options can come in any order. A refusal
 * is returned as a line whose action is ERROR, and no state is kept between calls.
 */
#include "app/command_line.h"

#include <charconv>

namespace {

// Starts from a new CommandLine, so options read before the mistake are dropped and the caller
// finds only defaults beside the action and the error.
CommandLine refused(std::string error) {
  CommandLine line;
  line.action = CommandLine::Action::ERROR;
  line.error = std::move(error);
  return line;
}

// The whole text as a number from `low` to `high`.
template <class Number>
bool number_read(const std::string& text, Number low, Number high, Number& number) {
  // from_chars skips no spaces, takes no plus sign, and stops at the first character that does not
  // fit: "12x" gives 12 with `end` at the x, which the comparison with the text's end refuses. A
  // value too large for Number comes back as an error instead of wrapping. `number` may already be
  // written when the range check fails, so callers must not use it after false.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && number >= low &&
         number <= high;
}

// Comma-separated card keys, none empty.
bool keys_read(const std::string& text, std::vector<std::string>& keys) {
  // A second --deck replaces the first one's keys instead of adding to them.
  keys.clear();
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = text.find(',', from);
    // With "a,b" the first key is the one character before the comma and `from` moves to 2; no
    // comma follows, so npos as the count takes the rest, "b". For "a," the last start equals the
    // text's length, which substr allows: it gives an empty key, and the list is refused.
    const std::string key = text.substr(from, comma == std::string::npos ? comma : comma - from);
    if (key.empty()) return false;
    keys.push_back(key);
    if (comma == std::string::npos) return true;
    from = comma + 1;
  }
}

}  // namespace

CommandLine command_line_parse(const std::vector<std::string>& arguments) {
  CommandLine line;
  const std::string frames_expects =
      "--frames expects a number of frames from 1 to " + std::to_string(kCommandLineMaxFrames);
  const std::string seed_expects = "--seed expects a number from 0 to 18446744073709551615";
  const std::string difficulty_expects =
      "--difficulty expects a difficulty from 0 to " + std::to_string(kCommandLineMaxDifficulty);
  const std::string price_expects =
      "--price expects a number of coins from 0 to " + std::to_string(kCommandLineMaxPrice);
  const std::string deck_expects = "--deck expects card keys separated by commas";
  const std::string match_expects = "--match expects a cat";
  bool match_option = false;  // an option of the match room's round was given
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Help returns at once, so later arguments and the checks after the loop do not matter. A bad
    // argument before it is still refused first.
    if (argument == "-h" || argument == "--help") {
      line.action = CommandLine::Action::HELP;
      return line;
    }
    const bool has_value = i + 1 < arguments.size();
    if (argument == "--headless") {
      line.headless = true;
    } else if (argument == "--quit-when-ready") {
      line.quit_when_ready = true;
    } else if (argument == "--bot") {
      line.match.bot = true;
      match_option = true;
    } else if (argument == "--frames") {
      if (!has_value) return refused(frames_expects);
      const std::string& text = arguments[++i];
      // The bounds and the target must share one type for the template to deduce Number, hence 1L
      // here and 0LL for the price; a plain 0 or 1 would not compile there.
      if (!number_read(text, 1L, kCommandLineMaxFrames, line.frames))
        return refused(frames_expects + ", not \"" + text + "\"");
    } else if (argument == "--match") {
      // The value is looked at before it is taken: "--match --bot" is refused for its missing cat
      // instead of starting a round with a cat called "--bot".
      if (!has_value || arguments[i + 1].empty() || arguments[i + 1].starts_with("-"))
        return refused(match_expects);
      line.match.cat = arguments[++i];
      line.action = CommandLine::Action::MATCH;
    } else if (argument == "--deck") {
      if (!has_value) return refused(deck_expects);
      const std::string& text = arguments[++i];
      if (!keys_read(text, line.match.deck))
        return refused(deck_expects + ", not \"" + text + "\"");
      match_option = true;
    } else if (argument == "--seed") {
      if (!has_value) return refused(seed_expects);
      const std::string& text = arguments[++i];
      // Number is given outright because the literal 0 is an int and would clash with the 64-bit
      // types beside it.
      if (!number_read<std::uint64_t>(text, 0, UINT64_MAX, line.match.seed))
        return refused(seed_expects + ", not \"" + text + "\"");
      match_option = true;
    } else if (argument == "--difficulty") {
      if (!has_value) return refused(difficulty_expects);
      const std::string& text = arguments[++i];
      if (!number_read(text, 0, kCommandLineMaxDifficulty, line.match.difficulty))
        return refused(difficulty_expects + ", not \"" + text + "\"");
      match_option = true;
    } else if (argument == "--price") {
      if (!has_value) return refused(price_expects);
      const std::string& text = arguments[++i];
      if (!number_read(text, 0LL, kCommandLineMaxPrice, line.match.price))
        return refused(price_expects + ", not \"" + text + "\"");
      match_option = true;
    } else {
      return refused("unknown option \"" + argument + "\"");
    }
  }
  // Checked after the loop, so "--seed 7 --match orange" is accepted. The flag is needed because
  // the values cannot tell: "--seed 0" leaves the seed just as it is without the option.
  if (match_option && line.action != CommandLine::Action::MATCH)
    return refused("--deck, --seed, --difficulty, --price and --bot go with --match");
  if (line.quit_when_ready && line.action == CommandLine::Action::MATCH)
    return refused("--quit-when-ready waits for the main menu, which --match does not show");
  if (line.action == CommandLine::Action::MATCH && line.headless && !line.match.bot)
    return refused("--match --headless has nobody to play: add --bot");
  return line;
}

// The second line's seven spaces match the width of "Usage: ". The difficulty's range is written
// out in the text, so a change of kCommandLineMaxDifficulty needs a change here too.
std::string command_line_usage(const std::string& program) {
  return "Usage: " + program +
         " [--frames N] [--quit-when-ready] [--headless]\n"
         "       " +
         program +
         " --match CAT [--deck KEYS] [--seed N] [--difficulty D] [--price C] [--bot] [--headless]\n"
         "  --frames N      quit by itself after N frames\n"
         "  --quit-when-ready\n"
         "                  quit by itself once the main menu takes input (to time the start)\n"
         "  --headless      open no window and play no sound\n"
         "  --match CAT     play one round of the match room with the cat, print its outcome\n"
         "                  as one JSON line, and quit (in a throwaway user data folder);\n"
         "                  in a window unless --headless, which needs --bot\n"
         "  --deck KEYS     the round's deck: card keys separated by commas\n"
         "  --seed N        the seed of the round and of the bot\n"
         "  --difficulty D  the run's difficulty, 0 to 6\n"
         "  --price C       the goal hat's price in coins\n"
         "  --bot           the seeded bot plays the round\n"
         "  -h, --help      show this text\n";
}
