// GamepadsControllerSource: the window's gamepads as the input layer's controller source.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "media/input/controller_source.h"

namespace engine {
class Gamepads;
}  // namespace engine

class GamepadsControllerSource : public engine::Object, public ControllerSource {
 public:
  // `gamepads` must outlive this source.
  explicit GamepadsControllerSource(engine::Gamepads& gamepads);

  std::vector<int> devices() const override;
  std::string device_name(int device) const override;

 private:
  engine::Gamepads& gamepads_;
};
