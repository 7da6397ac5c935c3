/*
 * Formats completion counts as text and turns them into bar widths, without touching any view.
 */
#include "screens/codex/codex_texts.h"

#include <algorithm>

#include "rules/content/utils.h"
#include "rules/text/rich_text.h"

namespace {

std::string fill(const std::string& text, int value) {
  return Utils::placeholder_fill(text, std::to_string(value));
}

}  // namespace

std::string codex_completion_text(const std::string& text, int completed, int count) {
  // The calls run from the inside out: the completed count is filled in first, then the count,
  // then the percentage.
  return fill(fill(fill(text, completed), count), RichText::get_percentage(completed, count));
}

std::string codex_row_stats_text(const std::string& locked_text, const CodexCount& data) {
  const int locked = data.count - data.unlocked;
  if (locked > 0) return fill(fill(fill(locked_text, data.discovered), data.count), locked);
  return std::to_string(data.discovered) + "/" + std::to_string(data.count);
}

CodexBarWidths codex_bar_widths(float backing_width, const CodexCount& data) {
  constexpr float kEnds = 33.0f;
  // Zero widths for an empty group also avoid a division by zero.
  if (data.count <= 0) return {};
  const float usable = std::max(0.0f, backing_width - kEnds);
  const int locked = data.count - data.unlocked;
  // For a 380 wide backing with 10 definitions, 4 discovered and 7 unlocked, 347 is usable: the
  // discovered bar is 138.8 wide and the locked one, at (4 + 3) / 10, is 242.9.
  return {usable * static_cast<float>(data.discovered) / static_cast<float>(data.count),
          usable * static_cast<float>(data.discovered + locked) / static_cast<float>(data.count)};
}
