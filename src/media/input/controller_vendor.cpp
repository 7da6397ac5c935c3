/*
 * Sorts controllers into families by words found in their names; the button swap and the picture
 * path then follow from the family's string.
 */
#include "media/input/controller_vendor.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace {

std::string lowercase(std::string_view text) {
  std::string lower(text);
  // tolower is undefined for negative values other than EOF, and bytes beyond ASCII can be
  // negative as plain char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool contains_any(const std::string& name, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(), [&](std::string_view word) {
    // The words are lowered here, but `name` must come in lowercase already.
    return name.find(lowercase(word)) != std::string::npos;
  });
}

}  // namespace

std::string controller_vendor_of(std::string_view device_name) {
  const std::string name = lowercase(device_name);
  // The first match wins: "PS4 Controller" fails here and matches "ps4" on the next line.
  if (contains_any(name, {"xbox", "x-box"})) return "xbox";
  if (contains_any(name, {"PS5", "DualSense", "PS4", "DualShock", "PS3"})) return "playstation";
  if (contains_any(name, {"Switch", "Joy-Con"})) return "switch";
  return "steam";
}

bool controller_vendor_swaps_ab(std::string_view vendor, std::string_view locale) {
  // Both strings are compared whole and by case, so the locale must be exactly "ja".
  return vendor == "switch" || (vendor == "playstation" && locale == "ja");
}

std::string controller_button_icon_path(std::string_view vendor, int button) {
  return "controller/" + std::string(vendor) + "/" + std::to_string(button) + ".png";
}
