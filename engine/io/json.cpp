#include "engine/io/json.h"

#include <cstddef>

#include "engine/io/files.h"

namespace engine {

namespace {

// Walks the text without building anything and stops at the first value nested deeper than
// the limit. Building (and destroying) a deep value recurses once per level, so a file
// nested a few thousand levels would overflow the stack before it could be refused.
class DepthCheck : public nlohmann::json_sax<Json> {
 public:
  bool too_deep = false;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  bool enter() {
    too_deep = ++depth_ > kJsonMaxDepth;
    return !too_deep;
  }
  bool leave() {
    --depth_;
    return true;
  }
  int depth_ = 0;
};

}  // namespace

std::optional<Json> json_parse(const std::string& text, std::string* error) {
  DepthCheck check;
  if (!Json::sax_parse(text, &check)) {
    if (error) {
      *error = check.too_deep ? "nested more than " + std::to_string(kJsonMaxDepth) + " levels deep"
                              : "not valid JSON";
    }
    return std::nullopt;
  }
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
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
