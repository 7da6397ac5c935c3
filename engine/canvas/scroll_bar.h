// ScrollBar: the bar along a scroll container's edge. Its grabber is as long, against the
// bar, as the part of the content in view, and sits where that part is; dragging it (or
// pressing the bar beside it) scrolls. A scroll container makes and places its own two bars.
//
// Its thickness is its combined minimum size across its length: kDefaultThickness unless a
// custom minimum size asks for more.
#pragma once

#include <string>

#include "engine/canvas/control.h"
#include "engine/core/signal.h"

namespace engine {

class ScrollBar : public Control {
 public:
  enum class Orientation { HORIZONTAL, VERTICAL };
  static constexpr float kDefaultThickness = 12.0f;

  explicit ScrollBar(Orientation orientation, std::string name = {});

  // Emitted when the player drags it: the new scroll value.
  Signal<float> scrolled;

  Orientation get_orientation() const { return orientation_; }
  float get_thickness() const;

  // The content's length, the length in view, and how far it is scrolled.
  void set_range(float content, float page);
  void set_value(float value) { value_ = value; }
  float get_value() const { return value_; }
  // The grabber, in the bar's own coordinates.
  Rect2 get_grabber_rect() const;

  Vec2 get_minimum_size() const override;
  void draw(CanvasDraw& canvas) override;
  void gui_input(const InputEvent& event) override;

 private:
  float along(Vec2 point) const {
    return orientation_ == Orientation::HORIZONTAL ? point.x : point.y;
  }
  float length() const { return along(get_size()); }
  float grabber_length() const;
  float max_value() const { return content_ > page_ ? content_ - page_ : 0.0f; }
  void drag_to(float grabber_start);

  Orientation orientation_;
  float content_ = 0.0f;
  float page_ = 0.0f;
  float value_ = 0.0f;
  bool dragging_ = false;
  float drag_offset_ = 0.0f;  // where on the grabber it was taken
};

}  // namespace engine
