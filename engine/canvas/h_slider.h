// HSlider: a horizontal slider over a range of values. The pointer drags its grabber (a
// press on the bar jumps there first); "ui_left" and "ui_right" move it one step while it
// has the focus. A drag tells its start and its end, and whether it changed the value, so
// that a caller can save once per drag instead of once per motion.
#pragma once

#include <string>

#include "engine/canvas/control.h"
#include "engine/core/color.h"

namespace engine {

class HSlider : public Control {
 public:
  explicit HSlider(std::string name = {});

  Signal<double> value_changed;  // by the player or set_value
  Signal<> drag_started;
  Signal<bool> drag_ended;  // whether the drag changed the value

  // Range
  double min_value = 0.0;
  double max_value = 100.0;
  double step = 1.0;

  double get_value() const { return value_; }
  // Limited to the range and rounded to the step.
  void set_value(double value);
  void set_value_no_signal(double value);
  bool is_dragging() const { return dragging_; }

  Color bar_color{0.2f, 0.16f, 0.26f, 1.0f};
  Color fill_color{1.0f, 0.41f, 0.71f, 1.0f};

  void gui_input(const InputEvent& event) override;
  void draw(CanvasDraw& canvas) override;

 private:
  double fitted(double value) const;
  double value_at(float x) const;

  double value_ = 0.0;
  bool dragging_ = false;
  double drag_start_value_ = 0.0;
};

}  // namespace engine
