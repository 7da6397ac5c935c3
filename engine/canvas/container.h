// Container: a control that places its children itself (boxes, margins, centring, grids,
// scrolling). Children that are not controls, or are hidden, are left alone.
//
// Containers lay out in the viewport's layout pass, parents before children, so a child
// container arranges its own children inside the rectangle it was just given.
#pragma once

#include <vector>

#include "engine/canvas/control.h"

namespace engine {

class Container : public Control {
 public:
  using Control::Control;

  Container* as_container() override { return this; }

  void layout_children() override { sort_children(); }

 protected:
  // Places the children; every container says how.
  virtual void sort_children() = 0;
  // The visible control children, in order.
  std::vector<Control*> layout_children_list() const;
  // The largest combined minimum size of those children on each axis.
  Vec2 largest_child_minimum() const;
};

}  // namespace engine
