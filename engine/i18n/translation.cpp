/*
 * Stores messages in a map ordered by key, where adding a key again replaces its text.
 */
#include "engine/i18n/translation.h"

#include <utility>

namespace engine {

Translation::Translation(std::string locale, std::string resource_name)
    : locale_(std::move(locale)), resource_name_(std::move(resource_name)) {}

void Translation::add_message(const std::string& key, std::string text) {
  messages_[key] = std::move(text);
}

void Translation::erase_message(const std::string& key) {
  messages_.erase(key);
}

bool Translation::has_message(const std::string& key) const {
  return messages_.count(key) > 0;
}

// A missing key and a stored empty text both give ""; has_message tells them apart.
std::string Translation::get_message(const std::string& key) const {
  const auto found = messages_.find(key);
  return found == messages_.end() ? std::string() : found->second;
}

}  // namespace engine
