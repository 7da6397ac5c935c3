// Controller vendors: which family a controller belongs to (by its own name), whether its
// face buttons swap accept and cancel, and where its button pictures are.
#pragma once

#include <string>
#include <string_view>

// "xbox", "playstation", "switch" or "steam" (anything unknown) from a controller's raw name,
// without regard to case.
std::string controller_vendor_of(std::string_view device_name);

// Whether accept sits on the right face button (B) instead of the bottom one (A): always on a
// Switch controller, and on a PlayStation controller where the locale is Japanese.
bool controller_vendor_swaps_ab(std::string_view vendor, std::string_view locale);

// "controller/<vendor>/<button>.png"
std::string controller_button_icon_path(std::string_view vendor, int button);
