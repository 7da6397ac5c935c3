#include "engine/io/json.h"

#include "engine/io/files.h"

namespace engine {

std::optional<Json> json_parse(const std::string& text) {
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<Json> json_read_file(const std::string& path) {
  const auto text = file_read_all(path);
  if (!text) return std::nullopt;
  return json_parse(*text);
}

std::string json_to_file_text(const Json& value) {
  // Invalid UTF-8 in a string is replaced instead of failing the whole save.
  return value.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool json_write_file(const std::string& path, const Json& value) {
  return file_write_atomic(path, json_to_file_text(value));
}

}  // namespace engine
