// Control: a rectangular canvas item of the interface: buttons, panels, labels, containers.
//
// It has a position and size in its parent's coordinates, a minimum size (its own content's,
// or a custom one, whichever is larger on each axis), optional anchors to its parent's
// rectangle, size flags that containers read, a mouse filter, and focus. Its transform
// scales and turns about `pivot_offset`.
//
// Input is delivered by the input layer: it asks the viewport for the control under the
// pointer (Viewport::control_at), calls gui_input() on it, and walks up through controls
// whose filter is PASS until one calls accept_event(). Controls never read devices.
#pragma once

#include <array>

#include "engine/canvas/canvas_item.h"

namespace engine {

class InputEvent;
class Viewport;

// Who gets a pointer event over a control: STOP takes it, PASS takes it and lets the parent
// see it too, IGNORE lets it fall to whatever is below.
enum class MouseFilter { STOP, PASS, IGNORE };
enum class FocusMode { NONE, CLICK, ALL };

// How a container sizes a child along one axis (flags, combinable with EXPAND).
enum SizeFlags : int {
  SIZE_SHRINK_BEGIN = 0,
  SIZE_FILL = 1,
  SIZE_EXPAND = 2,
  SIZE_EXPAND_FILL = 3,
  SIZE_SHRINK_CENTER = 4,
  SIZE_SHRINK_END = 8,
};

// Anchor presets: which edges of the parent a control is tied to.
enum class LayoutPreset {
  TOP_LEFT,
  TOP_RIGHT,
  BOTTOM_LEFT,
  BOTTOM_RIGHT,
  CENTER_LEFT,
  CENTER_TOP,
  CENTER_RIGHT,
  CENTER_BOTTOM,
  CENTER,
  LEFT_WIDE,
  TOP_WIDE,
  RIGHT_WIDE,
  BOTTOM_WIDE,
  VCENTER_WIDE,
  HCENTER_WIDE,
  FULL_RECT,
};

// Sides, in the order the arrays below use.
enum Side : int { SIDE_LEFT = 0, SIDE_TOP = 1, SIDE_RIGHT = 2, SIDE_BOTTOM = 3 };

class Control : public CanvasItem {
 public:
  Control();
  explicit Control(std::string name);
  ~Control() override;

  Control* as_control() override { return this; }

  // Rectangle, in the parent's coordinates. A size below the minimum size grows to it.
  void set_position(Vec2 position) { position_ = position; }
  Vec2 get_position() const { return position_; }
  void set_size(Vec2 size);
  Vec2 get_size() const { return size_; }
  Rect2 get_rect() const { return {position_, size_}; }
  // The bounding box of the rectangle on the canvas.
  Rect2 get_global_rect() const;
  Vec2 get_global_position() const { return get_global_transform().origin; }

  // Turning and scaling about the pivot
  void set_rotation(float radians) { rotation_ = radians; }
  float get_rotation() const { return rotation_; }
  void set_scale(Vec2 scale) { scale_ = scale; }
  Vec2 get_scale() const { return scale_; }
  void set_pivot_offset(Vec2 pivot) { pivot_offset_ = pivot; }
  Vec2 get_pivot_offset() const { return pivot_offset_; }
  Transform2D get_transform() const override;

  // Minimum size
  void set_custom_minimum_size(Vec2 size) { custom_minimum_size_ = size; }
  Vec2 get_custom_minimum_size() const { return custom_minimum_size_; }
  // What the content needs (containers: their children); no content needs nothing.
  virtual Vec2 get_minimum_size() const { return {}; }
  Vec2 get_combined_minimum_size() const;

  // Anchors: each edge sits at anchor x the parent's size + offset. Setting a preset keeps
  // the current size on the axes it does not stretch (offsets from `margin` otherwise).
  void set_anchors_preset(LayoutPreset preset, float margin = 0.0f);
  void set_anchor(Side side, float anchor);
  void set_offset(Side side, float offset);
  float get_anchor(Side side) const { return anchors_[side]; }
  float get_offset(Side side) const { return offsets_[side]; }
  bool is_anchored() const { return anchored_; }

  // Size flags and stretch ratio (read by containers)
  void set_h_size_flags(int flags) { h_size_flags_ = flags; }
  int get_h_size_flags() const { return h_size_flags_; }
  void set_v_size_flags(int flags) { v_size_flags_ = flags; }
  int get_v_size_flags() const { return v_size_flags_; }
  void set_stretch_ratio(float ratio) { stretch_ratio_ = ratio; }
  float get_stretch_ratio() const { return stretch_ratio_; }

  // Clipping: children (and this control) draw only inside its rectangle.
  void set_clip_contents(bool clip) { clip_contents_ = clip; }
  bool is_clipping_contents() const { return clip_contents_; }

  // Pointer input
  void set_mouse_filter(MouseFilter filter) { mouse_filter_ = filter; }
  MouseFilter get_mouse_filter() const { return mouse_filter_; }
  // Whether a point in this control's own coordinates is over it.
  virtual bool has_point(Vec2 local_point) const;
  // An event the input layer delivers to this control.
  virtual void gui_input(const InputEvent& event) { (void)event; }
  // Marks the event being delivered as handled: it goes no further.
  void accept_event();
  Signal<> mouse_entered;  // emitted by the input layer
  Signal<> mouse_exited;

  // Focus: one owner per viewport. A hidden or removed control loses it.
  void set_focus_mode(FocusMode mode);
  FocusMode get_focus_mode() const { return focus_mode_; }
  void grab_focus();
  void release_focus();
  bool has_focus() const;
  // A region switched off: neither this control nor any control below it takes the focus
  // while set, whatever their own focus modes (which stay as they are); a focus held inside
  // is let go.
  void set_focus_blocked(bool blocked);
  bool is_focus_blocked() const { return focus_blocked_; }
  // A focus mode, visible in the tree, and no blocked region over it.
  bool can_take_focus() const;
  Signal<> focus_entered;
  Signal<> focus_exited;

  // Layout
  Signal<> resized;
  // Places this control's children (containers); the viewport's layout pass calls it.
  virtual void layout_children() {}
  // Sets a child's rectangle from `rect` by the child's size flags (containers use it).
  static void fit_child_in_rect(Control& child, const Rect2& rect);
  // The viewport this control is drawn in, or null.
  Viewport* get_viewport() const;
  // The size anchors measure against: the parent control's, else the viewport's.
  Vec2 get_parent_area_size() const;
  // Applies the anchors (when set) against the parent's area.
  void apply_anchors();

 private:
  Vec2 position_;
  Vec2 size_;
  float rotation_ = 0.0f;
  Vec2 scale_{1.0f, 1.0f};
  Vec2 pivot_offset_;
  Vec2 custom_minimum_size_;
  std::array<float, 4> anchors_{0, 0, 0, 0};
  std::array<float, 4> offsets_{0, 0, 0, 0};
  bool anchored_ = false;  // anchors apply only once set: plain controls keep their rectangle
  int h_size_flags_ = SIZE_FILL;
  int v_size_flags_ = SIZE_FILL;
  float stretch_ratio_ = 1.0f;
  bool clip_contents_ = false;
  MouseFilter mouse_filter_ = MouseFilter::STOP;
  FocusMode focus_mode_ = FocusMode::NONE;
  bool focus_blocked_ = false;
};

}  // namespace engine
