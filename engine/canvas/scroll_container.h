// ScrollContainer: shows a part of a child that may be larger than itself, clipped.
//
// On an axis that scrolls, the child is as long as its minimum size (at least as long as
// the container) and is moved by the scroll value, kept between 0 and the largest useful
// value; on an axis that does not, the child fits the container and the container needs the
// child's minimum. Wheel and drag input is the input layer's: it sets the scroll values.
//
// Its two scroll bars are children of its own (drawn over the content's right and bottom
// edges, shown only on an axis that has something to scroll); they are not content.
#pragma once

#include <vector>

#include "engine/canvas/container.h"

namespace engine {

class ScrollBar;

class ScrollContainer : public Container {
 public:
  explicit ScrollContainer(std::string name = {});

  // Which axes scroll
  void set_horizontal_enabled(bool enabled) { horizontal_enabled_ = enabled; }
  void set_vertical_enabled(bool enabled) { vertical_enabled_ = enabled; }

  // Scroll values in px, clamped when the children are placed.
  void set_scroll(Vec2 scroll) { scroll_ = scroll; }
  Vec2 get_scroll() const { return scroll_; }
  // The largest scroll values the content allows.
  Vec2 get_max_scroll() const;

  Vec2 get_minimum_size() const override;

  // The bars: the horizontal one along the bottom, the vertical one along the right.
  ScrollBar* get_h_scroll_bar() const { return h_scroll_bar_; }
  ScrollBar* get_v_scroll_bar() const { return v_scroll_bar_; }

 protected:
  void sort_children() override;

 private:
  Vec2 content_size(const Control& child) const;
  std::vector<Control*> content_children() const;
  void bars_place(Vec2 content);

  ScrollBar* h_scroll_bar_ = nullptr;  // children of this container
  ScrollBar* v_scroll_bar_ = nullptr;

  bool horizontal_enabled_ = true;
  bool vertical_enabled_ = true;
  Vec2 scroll_;
};

}  // namespace engine
