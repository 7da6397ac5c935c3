/*
 * Lays children out in a grid by measuring each column and row from the children's combined
 * minimum sizes. Both the reported minimum and the placement start from measure(), so they agree
 * on the shape. Placement then shares the spare room among the expanding lines and walks the cells
 * row by row, handing each child its cell through fit_child_in_rect.
 */
#include "engine/canvas/grid_container.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

float sum(const std::vector<float>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0f);
}

// Shares `room` equally among the flagged lines.
void share(std::vector<float>& lengths, const std::vector<bool>& flagged, float room) {
  const auto count = std::count(flagged.begin(), flagged.end(), true);
  // A container at or below its minimum leaves no room, and its lines keep their measured lengths
  // instead of shrinking.
  if (count == 0 || room <= 0.0f) return;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (flagged[i]) lengths[i] += room / static_cast<float>(count);
  }
}

}  // namespace

GridContainer::Lines GridContainer::measure(const std::vector<Control*>& children) const {
  Lines lines;
  const int count = static_cast<int>(children.size());
  // Fewer children than columns use only as many columns as there are children, so unused ones add
  // no gaps. An empty list still counts as one column, which keeps the divisions below valid.
  const int columns = std::min(columns_, std::max(count, 1));
  // Rounds up, so 5 children in 3 columns take 2 rows.
  const int rows = (count + columns - 1) / columns;
  lines.widths.assign(static_cast<std::size_t>(columns), 0.0f);
  lines.heights.assign(static_cast<std::size_t>(rows), 0.0f);
  lines.expand_columns.assign(static_cast<std::size_t>(columns), false);
  lines.expand_rows.assign(static_cast<std::size_t>(rows), false);
  for (int i = 0; i < count; ++i) {
    const auto column = static_cast<std::size_t>(i % columns);
    const auto row = static_cast<std::size_t>(i / columns);
    const Vec2 minimum = children[i]->get_combined_minimum_size();
    lines.widths[column] = std::max(lines.widths[column], minimum.x);
    lines.heights[row] = std::max(lines.heights[row], minimum.y);
    if (children[i]->get_h_size_flags() & SIZE_EXPAND) lines.expand_columns[column] = true;
    if (children[i]->get_v_size_flags() & SIZE_EXPAND) lines.expand_rows[row] = true;
  }
  return lines;
}

Vec2 GridContainer::get_minimum_size() const {
  const Lines lines = measure(layout_children_list());
  const auto gaps = [](std::size_t n, float separation) {
    return n > 1 ? separation * static_cast<float>(n - 1) : 0.0f;
  };
  return {sum(lines.widths) + gaps(lines.widths.size(), h_separation_),
          sum(lines.heights) + gaps(lines.heights.size(), v_separation_)};
}

void GridContainer::sort_children() {
  const auto children = layout_children_list();
  if (children.empty()) return;
  Lines lines = measure(children);
  // The minimum includes the gaps, so the difference is truly spare. At width 200, columns of 50
  // and 60 with a gap of 4 need 114; if only the second expands, it gets the other 86 and becomes
  // 146.
  const Vec2 minimum = get_minimum_size();
  share(lines.widths, lines.expand_columns, get_size().x - minimum.x);
  share(lines.heights, lines.expand_rows, get_size().y - minimum.y);
  const std::size_t columns = lines.widths.size();
  float y = 0.0f;
  for (std::size_t row = 0; row < lines.heights.size(); ++row) {
    float x = 0.0f;
    for (std::size_t column = 0; column < columns; ++column) {
      const std::size_t index = row * columns + column;
      // The last row may be only partly filled.
      if (index >= children.size()) break;
      fit_child_in_rect(*children[index], Rect2(x, y, lines.widths[column], lines.heights[row]));
      x += lines.widths[column] + h_separation_;
    }
    y += lines.heights[row] + v_separation_;
  }
}

}  // namespace engine
