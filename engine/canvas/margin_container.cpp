/*
 * Adds the margins to the largest child minimum and gives each child the same inset rectangle, so
 * several children overlap.
 */
#include "engine/canvas/margin_container.h"

#include <algorithm>

namespace engine {

Vec2 MarginContainer::get_minimum_size() const {
  return largest_child_minimum() + Vec2(margins_[SIDE_LEFT] + margins_[SIDE_RIGHT],
                                        margins_[SIDE_TOP] + margins_[SIDE_BOTTOM]);
}

void MarginContainer::sort_children() {
  const Vec2 begin(margins_[SIDE_LEFT], margins_[SIDE_TOP]);
  const Vec2 inner = get_size() - begin - Vec2(margins_[SIDE_RIGHT], margins_[SIDE_BOTTOM]);
  // Margins larger than the container give a zero size here, not a negative one.
  const Rect2 rect(begin, Vec2(std::max(inner.x, 0.0f), std::max(inner.y, 0.0f)));
  for (Control* child : layout_children_list()) fit_child_in_rect(*child, rect);
}

}  // namespace engine
