// MarginContainer: its children fill it, inset by a margin on each side.
#pragma once

#include <array>

#include "engine/canvas/container.h"

namespace engine {

class MarginContainer : public Container {
 public:
  using Container::Container;

  // Margins, by side (left, top, right, bottom)
  void set_margin(Side side, float margin) { margins_[side] = margin; }
  void set_margin_all(float margin) { margins_ = {margin, margin, margin, margin}; }
  float get_margin(Side side) const { return margins_[side]; }

  Vec2 get_minimum_size() const override;

 protected:
  void sort_children() override;

 private:
  std::array<float, 4> margins_{0, 0, 0, 0};
};

}  // namespace engine
