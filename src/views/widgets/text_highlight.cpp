/*
 * Keeps a strip aligned with a control it does not own. Choosing the control, entering the tree
 * and the control's resized signal all lead to highlight_update, which works out position and size
 * afresh.
 */
#include "views/widgets/text_highlight.h"

#include <utility>

TextHighlight::TextHighlight(std::string name) : engine::ColorRect(std::move(name)) {
  set_mouse_filter(engine::MouseFilter::IGNORE);  // a decoration: the text under it is hovered
}

void TextHighlight::set_control(engine::Control* control) {
  // Otherwise the former control's resizes would go on calling highlight_update.
  resized_connection_.disconnect();
  control_ = engine::ObjectRef<engine::Control>(control);
  if (!control) return;
  resized_connection_ = control->resized.connect(this, [this] { highlight_update(); });
  // Outside the tree the placing is left to on_enter_tree.
  if (is_inside_tree()) highlight_update();
}

void TextHighlight::on_enter_tree() {
  highlight_update();
}

void TextHighlight::highlight_update() {
  engine::Control* control = control_.get();
  if (!control) return;
  const float h = control->get_size().y;
  const float w = control->get_size().x;
  // With the default padding and offset, a control of 200 by 50 gives local (-18, 31) and a strip
  // of 240 by 28.
  const engine::Vec2 local = engine::Vec2(-padding.x, -padding.y + 0.5f * h) + offset;
  // The strip shares the control's origin, wherever the two sit in the tree.
  engine::Vec2 origin = control->get_global_position();
  if (engine::CanvasItem* parent = get_parent_item()) origin = parent->to_local(origin);
  set_position(origin + local);
  set_size({w + 2.0f * padding.x, 0.4f * h + 2.0f * padding.y});
}
