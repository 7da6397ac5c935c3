// The codex's numbers as the player reads them: the completion summary of a tab and the
// figures and bars of a completion row.
#pragma once

#include <string>

#include "rules/profile/player_profile.h"

// `text` (the translated "CODEX_COMPLETION") filled with the completed count, the count and
// the whole percentage of the two.
std::string codex_completion_text(const std::string& text, int completed, int count);

// A row's figures: `locked_text` (the translated "CODEX_TYPE_LOCKED") filled with discovered,
// count and locked when some are locked, else "discovered/count".
std::string codex_row_stats_text(const std::string& locked_text, const CodexCount& data);

// The widths of a row's two bars over a backing bar `backing_width` wide; the bar's rounded
// ends take 33 of it.
struct CodexBarWidths {
  float discovered = 0.0f;
  float locked = 0.0f;  // reaches past the discovered bar by the locked share
};
CodexBarWidths codex_bar_widths(float backing_width, const CodexCount& data);
