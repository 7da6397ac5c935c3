// Translation: one catalogue of messages in one locale ("en", "zh_CN", ...).
//
// A catalogue loaded from a message file remembers the file's name up to its first "." (its
// resource name, "cards" for "cards.csv"), so that later files of the same name can change
// it; a catalogue made at run time has an empty resource name.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace engine {

class Translation {
 public:
  explicit Translation(std::string locale = "en", std::string resource_name = "");

  // Which catalogue this is.
  const std::string& get_locale() const { return locale_; }
  void set_locale(std::string locale) { locale_ = std::move(locale); }
  const std::string& resource_name() const { return resource_name_; }

  // Messages by key. get_message gives "" for a key without a message.
  void add_message(const std::string& key, std::string text);  // replaces an existing one
  void erase_message(const std::string& key);
  bool has_message(const std::string& key) const;
  std::string get_message(const std::string& key) const;
  const std::map<std::string, std::string>& messages() const { return messages_; }

 private:
  std::string locale_;
  std::string resource_name_;
  std::map<std::string, std::string> messages_;
};

}  // namespace engine
