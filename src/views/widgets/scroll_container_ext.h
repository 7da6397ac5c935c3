// ScrollContainerExt: the game's scroll area, with bars thick enough to take with a finger.
#pragma once

#include <string>

#include "engine/canvas/scroll_container.h"

class ScrollContainerExt : public engine::ScrollContainer {
 public:
  static constexpr float kBarThickness = 22.0f;

  explicit ScrollContainerExt(std::string name = "ScrollContainerExt");

  void on_enter_tree() override;
};
