// CenterContainer: each child at its minimum size, centred in the container.
#pragma once

#include "engine/canvas/container.h"

namespace engine {

class CenterContainer : public Container {
 public:
  using Container::Container;

  Vec2 get_minimum_size() const override { return largest_child_minimum(); }

 protected:
  void sort_children() override;
};

}  // namespace engine
