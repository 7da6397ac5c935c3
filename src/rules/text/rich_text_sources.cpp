#include "rules/text/rich_text_sources.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "rules/core/assets_folder.h"

namespace rich_text_sources {
namespace {

struct Sources {
  ImageExists image_exists;
  RichTextContent content;
};

Sources& sources() {
  static Sources current;
  return current;
}

}  // namespace

void image_exists_set(ImageExists image_exists) {
  sources().image_exists = std::move(image_exists);
}
void content_set(RichTextContent content) {
  sources().content = std::move(content);
}

bool image_exists(const std::string& path) {
  const auto& test = sources().image_exists;
  return test ? test(path) : asset_file_exists(path);
}

bool is_hat_key(const std::string& key) {
  const auto& lookup = sources().content.is_hat_key;
  return lookup && lookup(key);
}

bool is_card_key(const std::string& key) {
  const auto& lookup = sources().content.is_card_key;
  return lookup && lookup(key);
}

std::vector<std::string> card_keys_of_type(const std::string& type_key) {
  const auto& lookup = sources().content.card_keys_of_type;
  return lookup ? lookup(type_key) : std::vector<std::string>{};
}

bool asset_file_exists(const std::string& path) {
  const std::filesystem::path folder = assets_folder();
  std::error_code error;
  return std::filesystem::is_regular_file(folder / path, error);
}

}  // namespace rich_text_sources
