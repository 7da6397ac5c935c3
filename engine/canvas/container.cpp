/*
 * Gives containers their list of children to place and the size that holds the largest of them.
 */
#include "engine/canvas/container.h"

#include <algorithm>

namespace engine {

std::vector<Control*> Container::layout_children_list() const {
  std::vector<Control*> children;
  for (int i = 0; i < get_child_count(); ++i) {
    Control* control = control_of(get_child(i));
    // Tests the child's own flag only, so a hidden parent does not empty the list.
    if (control && control->is_visible()) children.push_back(control);
  }
  return children;
}

Vec2 Container::largest_child_minimum() const {
  Vec2 largest;
  for (const Control* child : layout_children_list()) {
    const Vec2 minimum = child->get_combined_minimum_size();
    // Each axis separately: 80x10 and 30x40 give 80x40.
    largest = {std::max(largest.x, minimum.x), std::max(largest.y, minimum.y)};
  }
  return largest;
}

}  // namespace engine
