// Logging. Errors and warnings go to the error stream, progress notes to standard output.
// Callers put the game's bracketed lower-case tag first: log_error("[run] fail to open run file: "
// + path).
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { INFO, WARNING, ERROR };

void log_info(std::string_view message);
void log_warning(std::string_view message);
void log_error(std::string_view message);

// Tests capture what is logged. Passing an empty function restores the standard streams.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void log_sink_set(LogSink sink);

}  // namespace engine
