/*
 * Centres each child separately, so several children overlap.
 */
#include "engine/canvas/center_container.h"

#include <cmath>

namespace engine {

void CenterContainer::sort_children() {
  for (Control* child : layout_children_list()) {
    const Vec2 minimum = child->get_combined_minimum_size();
    const Vec2 corner = (get_size() - minimum) * 0.5f;
    // Whole positions: a child 50 wide in a container of 101 goes to 25, not 25.5.
    child->set_position({std::floor(corner.x), std::floor(corner.y)});
    child->set_size(minimum);
  }
}

}  // namespace engine
