#include "app/command_line.h"

#include <charconv>

namespace {

CommandLine refused(std::string error) {
  CommandLine line;
  line.action = CommandLine::Action::ERROR;
  line.error = std::move(error);
  return line;
}

}  // namespace

CommandLine command_line_parse(const std::vector<std::string>& arguments) {
  CommandLine line;
  const std::string frames_expects =
      "--frames expects a number of frames from 1 to " + std::to_string(kCommandLineMaxFrames);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "-h" || argument == "--help") {
      line.action = CommandLine::Action::HELP;
      return line;
    }
    if (argument == "--headless") {
      line.headless = true;
    } else if (argument == "--frames") {
      if (i + 1 == arguments.size()) return refused(frames_expects);
      const std::string& text = arguments[++i];
      long frames = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
      if (error != std::errc() || end != text.data() + text.size() || frames < 1 ||
          frames > kCommandLineMaxFrames) {
        return refused(frames_expects + ", not \"" + text + "\"");
      }
      line.frames = frames;
    } else {
      return refused("unknown option \"" + argument + "\"");
    }
  }
  return line;
}

std::string command_line_usage(const std::string& program) {
  return "Usage: " + program +
         " [--frames N] [--headless]\n"
         "  --frames N  quit by itself after N frames\n"
         "  --headless  open no window and play no sound\n"
         "  -h, --help  show this text\n";
}
