/*
 * Computes the dots, arrow and caption of the run's progress track, without drawing anything.
 */
#include "views/progress/progress_layout.h"

#include <algorithm>

#include "rules/content/utils.h"

TrackLayout progress_track_layout(int run_level, int levels, float bar_width) {
  TrackLayout layout;
  layout.endless = run_level > levels;
  layout.bar_width = std::min(bar_width, layout.endless ? kTrackWidthMaxEndless : kTrackWidthMax);
  const int n = layout.endless ? kTrackEndlessDots : std::max(levels, 0);
  // Past the last level the track wraps: level kTrackEndlessDots shows as itself, the next one as
  // 1 again. Subtracting 1 first keeps the result from ever being 0 there.
  layout.display_level = layout.endless ? ((run_level - 1) % kTrackEndlessDots) + 1 : run_level;
  for (int i = 0; i < n; ++i) {
    TrackDot dot;
    dot.level = i + 1;
    // A track of one dot puts it at the start rather than dividing by nothing.
    dot.x = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) * layout.bar_width : 0.0f;
    dot.cleared = dot.level < layout.display_level;
    // True for dots 5, 10, 15 and so on: dot 5 gives 4 % 5 = 4.
    dot.milestone = (dot.level - 1) % 5 == 4;
    if (dot.level == layout.display_level) layout.arrow_i = i;
    layout.dots.push_back(dot);
  }
  return layout;
}

std::string progress_track_caption(const std::string& text, int run_level, int levels) {
  // Counts finished levels, not the current one: level 3 of 8 fills in 2, then 8.
  std::string filled = Utils::placeholder_fill(text, std::to_string(run_level - 1));
  filled = Utils::placeholder_fill(filled, std::to_string(levels));
  return "[wave]" + filled + "[/wave]";
}
