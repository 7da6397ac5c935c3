/*
 * Sends each message through write, which hands it to the installed sink or, without one, prints
 * it to a standard stream. A lock held for the whole write keeps lines from different threads
 * apart.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace engine {

namespace {

// A local static is built on first use, so logging also works while other globals are being
// constructed.
LogSink& sink() {
  static LogSink current;
  return current;
}

void write(LogLevel level, std::string_view message) {
  // Pictures decode on helper threads, and may log; a sink that logs again may re-enter.
  static std::recursive_mutex writing;
  const std::lock_guard<std::recursive_mutex> lock(writing);
  if (sink()) {
    sink()(level, message);
    return;
  }
  std::FILE* stream = level == LogLevel::INFO ? stdout : stderr;
  const char* prefix = level == LogLevel::ERROR     ? "ERROR: "
                       : level == LogLevel::WARNING ? "WARNING: "
                                                    : "";
  // A string_view need not end in a zero byte, so the length is passed along.
  std::fprintf(stream, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
  std::fflush(stream);
}

}  // namespace

void log_info(std::string_view message) {
  write(LogLevel::INFO, message);
}
void log_warning(std::string_view message) {
  write(LogLevel::WARNING, message);
}
void log_error(std::string_view message) {
  write(LogLevel::ERROR, message);
}
void log_sink_set(LogSink new_sink) {
  sink() = std::move(new_sink);
}

}  // namespace engine
