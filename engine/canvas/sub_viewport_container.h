// SubViewportContainer: a picture of a nested canvas that the pointer reaches through.
//
// It owns a Viewport, sized to the container and drawn into a render target, and shows that
// picture over its rectangle (stretched to fill, drawn with the container's material, so a
// warp such as the tilt applies to it). Pointer events over it are mapped into the nested
// canvas, the inverse of how the picture is placed and warped, and delivered there the way the
// input layer delivers on the screen: to the topmost control under the point and up through
// PASS parents, with mouse_entered / mouse_exited, and to the control that got a press until
// the buttons are up. A left press gives focus to a control that takes it; other events go to
// the nested canvas's focus owner (from input(), before the screen's controls). Focus never
// moves inside by the direction actions.
//
// Things that must leave the picture (a card lifted over the rest of the screen) go onto the
// lift layer: a plain control on the container's own canvas, drawn over the picture, with the
// container's coordinates; from_sub_canvas() says where a nested point shows there.
//
//   auto* picture = add_child(std::make_unique<engine::SubViewportContainer>("Picture"));
//   picture->set_size({1000, 260});
//   auto* panel = picture->sub_viewport().add_child(std::make_unique<engine::Panel>());
//   picture->set_pointer_area(panel);  // the pointer is taken only over the panel
//   picture->input_filter = [](const engine::InputEvent& e) { return !e.is<engine::KeyEvent>(); };
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/core/signal.h"
#include "engine/input/input_listener.h"

namespace engine {

class SubViewportContainer : public TextureRect, public InputListener {
 public:
  explicit SubViewportContainer(std::string name = "SubViewportContainer");
  ~SubViewportContainer() override;

  Viewport& sub_viewport() const { return *viewport_; }
  Control& lift_layer() const { return *lift_layer_; }

  // --- Pointer ---
  // The pointer is taken only where it is over this control of the nested canvas (null: over
  // the whole picture).
  void set_pointer_area(Control* area) { pointer_area_ = area; }
  // Events it returns false for stay out of the nested canvas (empty: all go in).
  std::function<bool(const InputEvent&)> input_filter;
  // Every pointer event that reaches the container, in its own coordinates, before it goes in.
  Signal<Vec2> pointer_seen;
  // The nested control under the pointer, or null.
  Control* get_hovered() const { return hovered_.get(); }

  // --- Mapping ---
  // Where a point of the container's rectangle (its own coordinates) lies on the nested
  // canvas, and back: where a nested point shows in the container.
  Vec2 to_sub_canvas(Vec2 local) const;
  Vec2 from_sub_canvas(Vec2 sub_point) const;
  // The container whose nested canvas `node` is drawn on, or null.
  static SubViewportContainer* showing(const Node& node);
  // Where `canvas_point`, on the canvas `node` is drawn on, shows on the canvas of `until` (or
  // the outermost one): out through every nested canvas to the picture that shows it.
  static Vec2 point_out(const Node& node, Vec2 canvas_point, const Viewport* until = nullptr);

  bool has_point(Vec2 local_point) const override;
  void gui_input(const InputEvent& event) override;
  void input(const InputEvent& event) override;
  void layout_children() override;

 private:
  // The picture's warp under the container's material, on its rectangle, and its inverse.
  Vec2 warp(Vec2 local) const;
  Vec2 unwarp(Vec2 shown) const;
  void hover_set(Control* control);
  bool lets_in(const InputEvent& event) const;

  Viewport* viewport_ = nullptr;
  Control* lift_layer_ = nullptr;
  ObjectRef<Control> pointer_area_;
  ObjectRef<Control> hovered_;
  ObjectRef<Control> captured_;
  std::uint32_t buttons_held_ = 0;  // bit (button - 1) for every button pressed inside
};

}  // namespace engine
