// TagAttributes: the name=value pairs written in an opening markup tag, kept as strings.
//
// "[wave amp=35 freq=2]" gives amp -> "35", freq -> "2"; "[color=#ff0000]" gives the tag's own
// value under the tag's name (color -> "#ff0000"). Effects read them as numbers with a default
// for what is not written, so a mistyped value falls back instead of failing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class TagAttributes {
 public:
  // Writing: a key set twice keeps the last value.
  void set(std::string_view key, std::string_view value);

  // Reading
  // The value of `key`, or null when the tag does not write it.
  const std::string* find(std::string_view key) const;
  // The value read as a decimal number; `fallback` when missing or not a number.
  float get_number(std::string_view key, float fallback) const;
  bool empty() const { return entries_.empty(); }
  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

  bool operator==(const TagAttributes&) const = default;

 private:
  std::vector<std::pair<std::string, std::string>> entries_;  // in written order
};

}  // namespace engine
