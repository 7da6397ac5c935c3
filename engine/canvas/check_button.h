// CheckButton: a button that stays on or off; each press flips it. Drawn as a box that is
// filled while on (the caller's label beside it says what it is for).
//
//   auto* music = row->add_child(std::make_unique<engine::CheckButton>("Music"));
//   music->set_pressed_no_signal(settings.music_on);
//   music->toggled.connect(this, [this](bool on) { music_set(on); });
#pragma once

#include <string>

#include "engine/canvas/base_button.h"
#include "engine/core/color.h"

namespace engine {

class CheckButton : public BaseButton {
 public:
  explicit CheckButton(std::string name = {});

  // Emitted whenever the state changes by a press or by set_pressed.
  Signal<bool> toggled;

  bool is_pressed() const { return on_; }
  void set_pressed(bool on);
  // Shows a state without telling anyone (the screen showing the stored value).
  void set_pressed_no_signal(bool on) { on_ = on; }

  Color box_color{0.2f, 0.16f, 0.26f, 1.0f};
  Color check_color{1.0f, 0.41f, 0.71f, 1.0f};

  void draw(CanvasDraw& canvas) override;

 private:
  bool on_ = false;
};

}  // namespace engine
