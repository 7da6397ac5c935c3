/*
 * Shows oversized content by placing it at the negated scroll value, with two bars laid over its
 * edges. sort_children drives it all: it clamps the scroll, places and sizes the content, then has
 * bars_place show and fill the bars. A dragged bar sends its value back through scrolled into the
 * same scroll_ field, which takes effect the next time the children are sorted. Sizes and limits
 * are worked out from the children on each call, not stored.
 */
#include "engine/canvas/scroll_container.h"

#include <algorithm>
#include <memory>

#include "engine/canvas/scroll_bar.h"

namespace engine {

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
  set_clip_contents(true);
  auto bar_make = [this](ScrollBar::Orientation orientation, const char* bar_name) {
    auto bar = std::make_unique<ScrollBar>(orientation, bar_name);
    bar->set_z_index(1);  // over the content, whatever order the content was added in
    bar->hide();
    return add_child(std::move(bar));
  };
  h_scroll_bar_ = bar_make(ScrollBar::Orientation::HORIZONTAL, "HScrollBar");
  v_scroll_bar_ = bar_make(ScrollBar::Orientation::VERTICAL, "VScrollBar");
  h_scroll_bar_->scrolled.connect(this, [this](float value) { scroll_.x = value; });
  v_scroll_bar_->scrolled.connect(this, [this](float value) { scroll_.y = value; });
}

// The bars are children too. Left in, they would be scrolled along with the content and would
// count towards its size.
std::vector<Control*> ScrollContainer::content_children() const {
  std::vector<Control*> children = layout_children_list();
  children.erase(std::remove_if(children.begin(), children.end(),
                                [this](const Control* child) {
                                  return child == h_scroll_bar_ || child == v_scroll_bar_;
                                }),
                 children.end());
  return children;
}

// In a container 200 wide, a child with a minimum width of 500 gets 500 if the horizontal axis
// scrolls and 200 if it does not.
Vec2 ScrollContainer::content_size(const Control& child) const {
  const Vec2 minimum = child.get_combined_minimum_size();
  const Vec2 own = get_size();
  return {horizontal_enabled_ ? std::max(minimum.x, own.x) : own.x,
          vertical_enabled_ ? std::max(minimum.y, own.y) : own.y};
}

// content_size is never below the container's own size, so neither limit is negative; without
// content both stay zero. Several children share one scroll value, and the longest sets the limit.
Vec2 ScrollContainer::get_max_scroll() const {
  Vec2 largest;
  for (const Control* child : content_children()) {
    const Vec2 content = content_size(*child);
    largest = {std::max(largest.x, content.x - get_size().x),
               std::max(largest.y, content.y - get_size().y)};
  }
  return largest;
}

Vec2 ScrollContainer::get_minimum_size() const {
  Vec2 largest;
  for (const Control* child : content_children()) {
    const Vec2 minimum = child->get_combined_minimum_size();
    largest = {std::max(largest.x, minimum.x), std::max(largest.y, minimum.y)};
  }
  // A scrolling axis asks for no room, so the container can be made smaller than its content.
  return {horizontal_enabled_ ? 0.0f : largest.x, vertical_enabled_ ? 0.0f : largest.y};
}

void ScrollContainer::sort_children() {
  const Vec2 limit = get_max_scroll();
  // set_scroll stores its value unchecked, so the bounds are applied here. With a width of 200 and
  // content of 500 the limit is 300: a scroll of 350 becomes 300 and the child sits at -300.
  scroll_ = {std::clamp(scroll_.x, 0.0f, limit.x), std::clamp(scroll_.y, 0.0f, limit.y)};
  for (Control* child : content_children()) {
    child->set_position(-scroll_);
    child->set_size(content_size(*child));
  }
  // Own size plus limit is the extent of the longest content, here 200 + 300 = 500.
  bars_place(get_size() + limit);
}

void ScrollContainer::bars_place(Vec2 content) {
  const Vec2 size = get_size();
  const bool h_shown = horizontal_enabled_ && content.x > size.x;
  const bool v_shown = vertical_enabled_ && content.y > size.y;
  h_scroll_bar_->set_visible(h_shown);
  v_scroll_bar_->set_visible(v_shown);
  // Both thicknesses are needed before either bar is placed, since each bar stops short of the
  // other in the shared corner.
  const float h_thickness = h_shown ? h_scroll_bar_->get_thickness() : 0.0f;
  const float v_thickness = v_shown ? v_scroll_bar_->get_thickness() : 0.0f;
  if (h_shown) {
    h_scroll_bar_->set_position({0.0f, size.y - h_thickness});
    h_scroll_bar_->set_size({size.x - v_thickness, h_thickness});
    h_scroll_bar_->set_range(content.x, size.x);
    // The value goes in after the range, whose clamp works on the bar's previous value. set_value
    // does not emit, so this cannot loop back into scroll_.
    h_scroll_bar_->set_value(scroll_.x);
  }
  if (v_shown) {
    v_scroll_bar_->set_position({size.x - v_thickness, 0.0f});
    v_scroll_bar_->set_size({v_thickness, size.y - h_thickness});
    v_scroll_bar_->set_range(content.y, size.y);
    v_scroll_bar_->set_value(scroll_.y);
  }
}

}  // namespace engine
