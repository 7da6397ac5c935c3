// Where the markup passes look things up: the game's pictures and the content registry.
// (Texts are translated by the engine's translation server.)
//
// The keys come from the installed registry (game_data()), which knows no card or hat while
// none is installed. The picture test is a narrow function that tests replace; an empty one
// restores the default: pictures are looked for under the assets folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rich_text_sources {

// Setting the picture test
using ImageExists = std::function<bool(const std::string& path)>;
void image_exists_set(ImageExists image_exists);

// Asking. `path` is inside the game's content, as "icons/icon_coin.png".
bool image_exists(const std::string& path);
bool is_hat_key(const std::string& key);
bool is_card_key(const std::string& key);
// Card keys whose types contain `type_key`, in the registry's order.
std::vector<std::string> card_keys_of_type(const std::string& type_key);

// The default picture test: a file under the assets folder (VERLOMI_ASSETS_DIR when set).
bool asset_file_exists(const std::string& path);

}  // namespace rich_text_sources
