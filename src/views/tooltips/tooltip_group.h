// TooltipGroup: one tooltip stack: a column of boxes, top to bottom, as wide as the stacks
// are placed (600 px) and as tall as its boxes. The tooltip layer keeps one as the template
// that every stack is copied from.
#pragma once

#include <memory>

#include "engine/canvas/box_container.h"

class TooltipGroup : public engine::VBoxContainer {
 public:
  static constexpr float kWidth = 600.0f;

  TooltipGroup();

  // A new stack with this one's width, spacing, look and opacity, and no boxes.
  std::unique_ptr<TooltipGroup> duplicate() const;

  // Shrinks to its boxes' height before placing them.
  void layout_children() override;
  // Its height now, laid out or not.
  float stack_height() const { return get_combined_minimum_size().y; }
};
