/*
 * Narrows the size table to what the player's screens can hold and makes sure the window's current
 * size is among the choices.
 */
#include "screens/settings/resolution_list.h"

#include <algorithm>

namespace {

bool fits(WindowSize size, WindowSize screen) {
  return size.width <= screen.width && size.height <= screen.height;
}

ResolutionEntry entry_of(WindowSize size) {
  return {size, std::to_string(size.width) + "x" + std::to_string(size.height)};
}

}  // namespace

ResolutionList resolution_list_make(const std::vector<WindowSize>& screens, WindowSize window) {
  ResolutionList list;
  for (const WindowSize size : kResolutions) {
    const bool on_a_screen = std::any_of(screens.begin(), screens.end(), [&](WindowSize screen) {
      return screen.width > 0 && screen.height > 0 && fits(size, screen);
    });
    if (!on_a_screen) continue;
    if (size == window) list.selected = static_cast<int>(list.entries.size());
    list.entries.push_back(entry_of(size));
  }
  // A 1920x1080 screen keeps eight table sizes, indexes 0 to 7; a 1000x700 window matches none, so
  // it is appended and selected as 8.
  if (list.selected < 0) {
    list.selected = static_cast<int>(list.entries.size());
    list.entries.push_back(entry_of(window));
  }
  return list;
}
