#include "engine/canvas/scroll_container.h"

#include <algorithm>

namespace engine {

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
  set_clip_contents(true);
}

Vec2 ScrollContainer::content_size(const Control& child) const {
  const Vec2 minimum = child.get_combined_minimum_size();
  const Vec2 own = get_size();
  return {horizontal_enabled_ ? std::max(minimum.x, own.x) : own.x,
          vertical_enabled_ ? std::max(minimum.y, own.y) : own.y};
}

Vec2 ScrollContainer::get_max_scroll() const {
  Vec2 largest;
  for (const Control* child : layout_children_list()) {
    const Vec2 content = content_size(*child);
    largest = {std::max(largest.x, content.x - get_size().x),
               std::max(largest.y, content.y - get_size().y)};
  }
  return largest;
}

Vec2 ScrollContainer::get_minimum_size() const {
  const Vec2 largest = largest_child_minimum();
  return {horizontal_enabled_ ? 0.0f : largest.x, vertical_enabled_ ? 0.0f : largest.y};
}

void ScrollContainer::sort_children() {
  const Vec2 limit = get_max_scroll();
  scroll_ = {std::clamp(scroll_.x, 0.0f, limit.x), std::clamp(scroll_.y, 0.0f, limit.y)};
  for (Control* child : layout_children_list()) {
    child->set_position(-scroll_);
    child->set_size(content_size(*child));
  }
}

}  // namespace engine
