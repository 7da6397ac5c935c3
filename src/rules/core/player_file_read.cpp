#include "rules/core/player_file_read.h"

#include <cerrno>
#include <cstring>

#include "engine/io/files.h"
#include "engine/io/json.h"

std::optional<engine::Json> player_file_object_read(const std::string& path, std::string& error) {
  errno = 0;
  const std::optional<std::string> text = engine::file_read_all(path);
  if (!text) {
    error = path + ": " + (errno != 0 ? std::strerror(errno) : "cannot be read");
    return std::nullopt;
  }
  std::optional<engine::Json> parsed = engine::json_parse(*text);
  if (!parsed) {
    error = path + ": not valid JSON";
    return std::nullopt;
  }
  if (!parsed->is_object()) {
    error = path + ": not a JSON object";
    return std::nullopt;
  }
  return parsed;
}
