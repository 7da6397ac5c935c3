/*
 * Answers the lookups behind the text markup. Hat and card keys are looked up in the registry that
 * game_data() returns at the time of the call, so nothing is cached here. Pictures go through one
 * test shared by the whole program, and image_exists turns to the assets folder while that test is
 * empty.
 */
#include "rules/text/rich_text_sources.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/core/assets_folder.h"

namespace rich_text_sources {
namespace {

ImageExists& image_exists_test() {
  static ImageExists test;
  return test;
}

}  // namespace

void image_exists_set(ImageExists image_exists) {
  image_exists_test() = std::move(image_exists);
}

bool image_exists(const std::string& path) {
  const auto& test = image_exists_test();
  return test ? test(path) : asset_file_exists(path);
}

bool is_hat_key(const std::string& key) {
  return game_data().hat_defs.has(key);
}

bool is_card_key(const std::string& key) {
  return game_data().card_defs.has(key);
}

std::vector<std::string> card_keys_of_type(const std::string& type_key) {
  std::vector<std::string> keys;
  for (const auto& entry : game_data().card_defs) {
    const auto& types = entry.prototype->types;
    if (std::find(types.begin(), types.end(), type_key) != types.end()) keys.push_back(entry.key);
  }
  return keys;
}

bool asset_file_exists(const std::string& path) {
  const std::filesystem::path folder = assets_folder();
  // With an error code the check does not throw for a path that cannot be read; it gives false.
  std::error_code error;
  return std::filesystem::is_regular_file(folder / path, error);
}

}  // namespace rich_text_sources
