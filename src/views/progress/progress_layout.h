// Where the run progress track puts its dots and its arrow, and what its caption says: pure
// functions of the run's level and its cat's number of levels.
//
// A normal track has one dot per level, the cleared ones filled and every fifth a milestone;
// past the cat's last level the run is endless and a short track of five dots cycles.
#pragma once

#include <string>
#include <vector>

struct TrackDot {
  int level = 0;  // 1 to the cat's levels, or 1 to 5 on the endless track
  float x = 0.0f;
  bool cleared = false;
  bool milestone = false;
};

struct TrackLayout {
  bool endless = false;
  int display_level = 0;  // the level the arrow stands over
  float bar_width = 0.0f;
  std::vector<TrackDot> dots;
  int arrow_i = -1;  // the dot the arrow stands over; -1: none
};

inline constexpr float kTrackWidthMax = 1000.0f;
inline constexpr float kTrackWidthMaxEndless = 500.0f;
inline constexpr int kTrackEndlessDots = 5;

// `bar_width` is the bar's size now; the layout keeps it under the track's greatest width.
TrackLayout progress_track_layout(int run_level, int levels, float bar_width);
// "[wave]" + the levels done of the levels of the run + "[/wave]", from the caption's text
// (with two "%d").
std::string progress_track_caption(const std::string& text, int run_level, int levels);
