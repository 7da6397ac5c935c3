// Where the game's generated pictures and sounds and its copied data files (translations) are
// found at run time: the folder in VERLOMI_ASSETS_DIR when set, else the build's own.
#pragma once

#include <string>

std::string assets_folder();
// A path inside it: assets_path("translations") gives ".../assets/translations".
std::string assets_path(const std::string& relative);
