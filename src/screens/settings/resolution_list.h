// The window sizes the settings screen offers: the sizes of the table below that fit on at
// least one of the player's screens, in the table's order, with the window's own size
// selected (added last when the table lacks it).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/platform/platform.h"

inline constexpr std::array<WindowSize, 19> kResolutions{{
    {3840, 2160}, {3840, 1600}, {3440, 1440}, {3200, 1800}, {2880, 1800},
    {2560, 1600}, {2560, 1440}, {2560, 1080}, {2048, 1536}, {1920, 1200},
    {1920, 1080}, {1680, 1050}, {1600, 1200}, {1600, 1080}, {1600, 900},
    {1440, 900},  {1366, 768},  {1280, 800},  {1280, 720},
}};

struct ResolutionEntry {
  WindowSize size;
  std::string text;  // "1920x1080"
};

struct ResolutionList {
  std::vector<ResolutionEntry> entries;
  int selected = -1;
};

// `screens`: the size of every screen; those of 0 by 0 (unknown) are left out.
ResolutionList resolution_list_make(const std::vector<WindowSize>& screens, WindowSize window);
