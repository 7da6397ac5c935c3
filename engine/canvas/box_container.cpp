/*
 * Measures and places children along one axis, with the same code for rows and columns. along()
 * and across() read a vector relative to the box's direction and make() builds one back, so the
 * layout never names x or y itself. get_minimum_size() adds up lengths and takes the greatest
 * thickness; sort_children() settles each length first and only then positions the children.
 */
#include "engine/canvas/box_container.h"

#include <algorithm>

namespace engine {
namespace {

float along(Vec2 v, bool vertical) {
  return vertical ? v.y : v.x;
}
float across(Vec2 v, bool vertical) {
  return vertical ? v.x : v.y;
}
Vec2 make(float along_value, float across_value, bool vertical) {
  return vertical ? Vec2(across_value, along_value) : Vec2(along_value, across_value);
}

}  // namespace

BoxContainer::BoxContainer(bool vertical, std::string name)
    : Container(std::move(name)), vertical_(vertical) {}

Vec2 BoxContainer::get_minimum_size() const {
  const auto children = layout_children_list();
  float length = 0.0f, thickness = 0.0f;
  for (const Control* child : children) {
    const Vec2 minimum = child->get_combined_minimum_size();
    length += along(minimum, vertical_);
    thickness = std::max(thickness, across(minimum, vertical_));
  }
  if (!children.empty()) length += separation_ * static_cast<float>(children.size() - 1);
  return make(length, thickness, vertical_);
}

void BoxContainer::sort_children() {
  const auto children = layout_children_list();
  // Also protects the size() - 1 below, which would wrap around to a huge number for an empty
  // list.
  if (children.empty()) return;
  struct Slot {
    float minimum;
    float length;
    bool stretch;
  };
  std::vector<Slot> slots;
  slots.reserve(children.size());
  float minimum_total = 0.0f, ratio_total = 0.0f;
  float room = along(get_size(), vertical_) - separation_ * static_cast<float>(children.size() - 1);
  for (const Control* child : children) {
    const float minimum = along(child->get_combined_minimum_size(), vertical_);
    const int flags = vertical_ ? child->get_v_size_flags() : child->get_h_size_flags();
    // A ratio of zero or less counts as not expanding, which keeps ratio_total a sum of positive
    // numbers and safe to divide by.
    const bool stretch = (flags & SIZE_EXPAND) != 0 && child->get_stretch_ratio() > 0.0f;
    slots.push_back({minimum, minimum, stretch});
    minimum_total += minimum;
    if (stretch)
      ratio_total += child->get_stretch_ratio();
    else
      room -= minimum;  // what is left is shared by the expanding children
  }
  // Remembered now because the loop below may bring ratio_total down to zero.
  const bool stretched = ratio_total > 0.0f;
  // Share the room; a child whose share is below its minimum keeps its minimum, and the
  // sharing starts over without it.
  while (ratio_total > 0.0f) {
    bool fitted = true;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (!slots[i].stretch) continue;
      // Example: 300 long, separation 10, a fixed child of 50 and two expanding ones at ratio 1
      // with minimums 120 and 20. The room is 300 - 20 - 50 = 230, so each share is 115. That is
      // below 120, so the first keeps 120; the second then gets all of the remaining 110. Each
      // restart takes one child out, so the loop ends.
      const float share = room * children[i]->get_stretch_ratio() / ratio_total;
      if (share < slots[i].minimum) {
        slots[i].stretch = false;
        ratio_total -= children[i]->get_stretch_ratio();
        room -= slots[i].minimum;
        slots[i].length = slots[i].minimum;
        fitted = false;
        break;
      }
      slots[i].length = share;
    }
    if (fitted) break;
  }

  float cursor = 0.0f;
  if (!stretched) {
    // Clamped at zero: when the minimums do not fit, the row starts at the beginning and runs past
    // the far end.
    const float spare = std::max(along(get_size(), vertical_) - minimum_total -
                                     separation_ * static_cast<float>(children.size() - 1),
                                 0.0f);
    if (alignment_ == Alignment::CENTER) cursor = spare * 0.5f;
    if (alignment_ == Alignment::END) cursor = spare;
  }
  const float thickness = across(get_size(), vertical_);
  for (std::size_t i = 0; i < children.size(); ++i) {
    fit_child_in_rect(*children[i], Rect2(make(cursor, 0.0f, vertical_),
                                          make(slots[i].length, thickness, vertical_)));
    cursor += slots[i].length + separation_;
  }
}

}  // namespace engine
