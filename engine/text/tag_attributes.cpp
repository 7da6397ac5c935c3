/*
 * Keeps a tag's attributes in a small list that set and find scan in order, comparing keys
 * exactly, and turns a value into a number only when one is asked for.
 */
#include "engine/text/tag_attributes.h"

#include <charconv>
#include <cmath>

namespace engine {

void TagAttributes::set(std::string_view key, std::string_view value) {
  for (auto& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::string(value);
      return;
    }
  }
  entries_.emplace_back(std::string(key), std::string(value));
}

const std::string* TagAttributes::find(std::string_view key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

float TagAttributes::get_number(std::string_view key, float fallback) const {
  const std::string* text = find(key);
  if (!text || text->empty()) return fallback;
  const char* begin = text->data();
  const char* end = begin + text->size();
  if (*begin == '+') ++begin;  // "+3" reads as 3; from_chars takes no plus sign
  float value = 0.0f;
  auto result = std::from_chars(begin, end, value);
  // The whole value must be read: "35px" stops at the "p" and gives the fallback, and so do "inf"
  // and "nan", which from_chars accepts.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return fallback;
  return value;
}

}  // namespace engine
