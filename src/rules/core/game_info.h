// The game's name and version, as the menus and the request headers show them.
#pragma once

#include <string>

namespace game_info {
std::string version_text();
}
