/*
 * Turns anchors, offsets and minimum sizes into a rectangle, builds the transform from it, and
 * passes focus requests on to the viewport. A preset picks the anchors, works out offsets from the
 * current size and applies them at once, while set_anchor and set_offset only store values until
 * apply_anchors runs. The resulting size goes through set_size, which enforces the minimum and
 * emits resized. The viewport keeps the focus owner and is found by walking up the parents, so
 * without one no focus changes hands.
 */
#include "engine/canvas/control.h"

#include <algorithm>

#include "engine/canvas/viewport.h"

namespace engine {
namespace {

struct PresetAnchors {
  float left, top, right, bottom;
};

PresetAnchors anchors_of(LayoutPreset preset) {
  switch (preset) {
    case LayoutPreset::TOP_LEFT:
      return {0, 0, 0, 0};
    case LayoutPreset::TOP_RIGHT:
      return {1, 0, 1, 0};
    case LayoutPreset::BOTTOM_LEFT:
      return {0, 1, 0, 1};
    case LayoutPreset::BOTTOM_RIGHT:
      return {1, 1, 1, 1};
    case LayoutPreset::CENTER_LEFT:
      return {0, 0.5f, 0, 0.5f};
    case LayoutPreset::CENTER_TOP:
      return {0.5f, 0, 0.5f, 0};
    case LayoutPreset::CENTER_RIGHT:
      return {1, 0.5f, 1, 0.5f};
    case LayoutPreset::CENTER_BOTTOM:
      return {0.5f, 1, 0.5f, 1};
    case LayoutPreset::CENTER:
      return {0.5f, 0.5f, 0.5f, 0.5f};
    case LayoutPreset::LEFT_WIDE:
      return {0, 0, 0, 1};
    case LayoutPreset::TOP_WIDE:
      return {0, 0, 1, 0};
    case LayoutPreset::RIGHT_WIDE:
      return {1, 0, 1, 1};
    case LayoutPreset::BOTTOM_WIDE:
      return {0, 1, 1, 1};
    case LayoutPreset::VCENTER_WIDE:
      return {0, 0.5f, 1, 0.5f};
    case LayoutPreset::HCENTER_WIDE:
      return {0.5f, 0, 0.5f, 1};
    case LayoutPreset::FULL_RECT:
      return {0, 0, 1, 1};
  }
  return {0, 0, 0, 0};
}

// Offsets along one axis that keep `size` where the anchors are a single line.
std::pair<float, float> offsets_for(float begin, float end, float size, float margin) {
  // A stretched axis is inset at both ends and takes its size from the parent, not from `size`:
  // margin 8 gives 8 and -8.
  if (begin != end) return {margin, -margin};
  if (begin == 0.0f) return {margin, margin + size};
  // Measured back from the far edge: size 40 and margin 8 give -48 and -8. The centred case below
  // ignores the margin: size 40 gives -20 and 20.
  if (begin == 1.0f) return {-margin - size, -margin};
  return {-size * 0.5f, size * 0.5f};
}

}  // namespace

Control::Control() : Control(std::string()) {}

Control::Control(std::string name) : CanvasItem(std::move(name)) {
  // Focus never outlives the control's place in the tree or its visibility.
  tree_exiting.connect(this, [this] { release_focus(); });
  visibility_changed.connect(this, [this] {
    if (!is_visible()) release_focus();
  });
}

Control::~Control() = default;

// Emits only on a real change, so a layout pass that repeats the same size stays silent. A new
// custom minimum counts from the next call.
void Control::set_size(Vec2 size) {
  const Vec2 minimum = get_combined_minimum_size();
  const Vec2 fitted(std::max(size.x, minimum.x), std::max(size.y, minimum.y));
  if (fitted == size_) return;
  size_ = fitted;
  resized.emit();
}

Rect2 Control::get_global_rect() const {
  const Transform2D global = get_global_transform();
  // Under rotation any corner can be the extreme one: 100 by 50 turned a quarter has a box of 50
  // by 100.
  const Vec2 corners[4] = {global.xform({0, 0}), global.xform({size_.x, 0}), global.xform(size_),
                           global.xform({0, size_.y})};
  Vec2 low = corners[0], high = corners[0];
  for (Vec2 corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low, high - low};
}

Transform2D Control::get_transform() const {
  if (rotation_ == 0.0f && scale_ == Vec2(1, 1)) return Transform2D::translation(position_);
  // Read from right to left: the pivot moves to the origin, the scale and turn happen there, and
  // the result moves to its place. With position 0, pivot 50 and scale 2, the near edge lands at
  // -50 and the pivot stays at 50.
  return Transform2D::translation(position_ + pivot_offset_) *
         Transform2D::make({}, rotation_, scale_) * Transform2D::translation(-pivot_offset_);
}

Vec2 Control::get_combined_minimum_size() const {
  const Vec2 own = get_minimum_size();
  return {std::max(own.x, custom_minimum_size_.x), std::max(own.y, custom_minimum_size_.y)};
}

// The first call switches anchoring on for all four sides, so sides not yet set take part with
// anchor 0 and offset 0.
void Control::set_anchor(Side side, float anchor) {
  anchors_[side] = anchor;
  anchored_ = true;
}

void Control::set_offset(Side side, float offset) {
  offsets_[side] = offset;
  anchored_ = true;
}

void Control::set_anchors_preset(LayoutPreset preset, float margin) {
  const PresetAnchors a = anchors_of(preset);
  anchors_ = {a.left, a.top, a.right, a.bottom};
  const auto [left, right] = offsets_for(a.left, a.right, size_.x, margin);
  const auto [top, bottom] = offsets_for(a.top, a.bottom, size_.y, margin);
  offsets_ = {left, top, right, bottom};
  anchored_ = true;
  apply_anchors();
}

// Nodes that are neither controls nor viewports are passed over, so a control under a plain node
// still measures against the nearest control above it.
Vec2 Control::get_parent_area_size() const {
  for (Node* node = get_parent(); node; node = node->get_parent()) {
    if (auto* control = dynamic_cast<Control*>(node)) return control->get_size();
    if (auto* viewport = dynamic_cast<Viewport*>(node)) return viewport->get_size();
    if (starts_canvas(node)) break;  // a layer spans its viewport
  }
  if (Viewport* viewport = get_viewport()) return viewport->get_size();
  return {};
}

void Control::apply_anchors() {
  if (!anchored_) return;
  const Vec2 area = get_parent_area_size();
  const Vec2 begin(anchors_[SIDE_LEFT] * area.x + offsets_[SIDE_LEFT],
                   anchors_[SIDE_TOP] * area.y + offsets_[SIDE_TOP]);
  const Vec2 end(anchors_[SIDE_RIGHT] * area.x + offsets_[SIDE_RIGHT],
                 anchors_[SIDE_BOTTOM] * area.y + offsets_[SIDE_BOTTOM]);
  // In an area 800 wide, anchors of 0.5 with offsets -20 and 20 span 380 to 420. A minimum of 100
  // grows that to 380 to 480, since only the far edge gives way. The position is stored first so
  // that resized handlers see the final one.
  position_ = begin;
  set_size(end - begin);
}

void Control::fit_child_in_rect(Control& child, const Rect2& rect) {
  const Vec2 minimum = child.get_combined_minimum_size();
  Vec2 position = rect.position;
  Vec2 size = rect.size;
  auto fit_axis = [](int flags, float minimum_size, float& pos, float& length) {
    // Without FILL the child shrinks to its minimum: in a length of 100, a minimum of 40 moves it
    // by 30 for centre and 60 for end. If the room is negative it stays at the start and overflows
    // the far side.
    if (flags & SIZE_FILL) return;
    const float room = length - minimum_size;
    length = minimum_size;
    if (flags & SIZE_SHRINK_CENTER)
      pos += std::max(room, 0.0f) * 0.5f;
    else if (flags & SIZE_SHRINK_END)
      pos += std::max(room, 0.0f);
  };
  fit_axis(child.get_h_size_flags(), minimum.x, position.x, size.x);
  fit_axis(child.get_v_size_flags(), minimum.y, position.y, size.y);
  child.set_position(position);
  child.set_size(size);
}

bool Control::has_point(Vec2 local_point) const {
  return Rect2({}, size_).has_point(local_point);
}

void Control::accept_event() {
  if (Viewport* viewport = get_viewport()) viewport->set_input_as_handled();
}

void Control::set_focus_mode(FocusMode mode) {
  focus_mode_ = mode;
  if (mode == FocusMode::NONE) release_focus();
}

void Control::set_focus_blocked(bool blocked) {
  focus_blocked_ = blocked;
  if (!blocked) return;
  Viewport* viewport = get_viewport();
  Control* owner = viewport ? viewport->get_focus_owner() : nullptr;
  // Walking up from the owner finds out whether the focus lies in this region without searching
  // the children. Unblocking later does not give the focus back.
  for (Node* node = owner; node; node = node->get_parent()) {
    if (node == this) {
      viewport->set_focus_owner(nullptr);
      return;
    }
  }
}

bool Control::can_take_focus() const {
  if (focus_mode_ == FocusMode::NONE || !is_visible_in_tree()) return false;
  for (const Node* node = this; node; node = node->get_parent()) {
    const auto* control = dynamic_cast<const Control*>(node);
    if (control && control->focus_blocked_) return false;
  }
  return true;
}

void Control::grab_focus() {
  if (!can_take_focus()) return;
  if (Viewport* viewport = get_viewport()) viewport->set_focus_owner(this);
}

void Control::release_focus() {
  // Without this check, hiding one control would take the focus from another.
  if (!has_focus()) return;
  if (Viewport* viewport = get_viewport()) viewport->set_focus_owner(nullptr);
}

bool Control::has_focus() const {
  const Viewport* viewport = get_viewport();
  return viewport && viewport->get_focus_owner() == this;
}

Viewport* Control::get_viewport() const {
  for (Node* node = get_parent(); node; node = node->get_parent()) {
    if (auto* viewport = dynamic_cast<Viewport*>(node)) return viewport;
  }
  return nullptr;
}

}  // namespace engine
