// TextHighlight: a marker-pen strip behind a text. It lies over the lower half of its text
// control, a little past both ends, and follows the control's size.
//
//   auto* strip = row->add_child(std::make_unique<TextHighlight>());
//   strip->set_color(marker_yellow);
//   strip->set_control(title);   // a sibling drawn after it, or its parent
#pragma once

#include <string>

#include "engine/canvas/color_rect.h"
#include "engine/core/math2d.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

class TextHighlight : public engine::ColorRect {
 public:
  explicit TextHighlight(std::string name = "TextHighlight");

  // Scene settings
  engine::Vec2 padding{20.0f, 4.0f};
  engine::Vec2 offset{2.0f, 10.0f};

  // The text it marks; none: the strip stays where it is.
  void set_control(engine::Control* control);
  engine::Control* get_control() const { return control_.get(); }

  // Places the strip by the control's size now.
  void highlight_update();

  void on_enter_tree() override;

 private:
  engine::ObjectRef<engine::Control> control_;
  engine::Connection resized_connection_;
};
