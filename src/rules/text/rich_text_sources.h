// Where the markup passes look things up: the game's pictures and the content registry.
// (Texts are translated by the engine's translation server.)
//
// Each source is a narrow function set once at start-up (and by tests). An empty function
// restores the default: pictures are looked for under the assets folder, and the content
// registry knows no card or hat.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The content registry as the markup needs it.
struct RichTextContent {
  std::function<bool(const std::string& key)> is_hat_key;
  std::function<bool(const std::string& key)> is_card_key;
  // Card keys whose types contain `type_key`, in the registry's order.
  std::function<std::vector<std::string>(const std::string& type_key)> card_keys_of_type;
};

namespace rich_text_sources {

// Setting the sources
using ImageExists = std::function<bool(const std::string& path)>;
void image_exists_set(ImageExists image_exists);
void content_set(RichTextContent content);

// Asking them. `path` is inside the game's content, as "icons/icon_coin.png".
bool image_exists(const std::string& path);
bool is_hat_key(const std::string& key);
bool is_card_key(const std::string& key);
std::vector<std::string> card_keys_of_type(const std::string& type_key);

// The default picture test: a file under the assets folder (VERLOMI_ASSETS_DIR when set).
bool asset_file_exists(const std::string& path);

}  // namespace rich_text_sources
