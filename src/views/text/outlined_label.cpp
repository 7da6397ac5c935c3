/*
 * Builds the outlined label in layers: one function makes it, one also hands it to a parent, and
 * one also places it.
 */
#include "views/text/outlined_label.h"

#include <utility>

#include "engine/scene/node.h"
#include "views/text/rich_text_label_custom_fx.h"

// The caller owns the label until it passes it on; it has no text yet.
std::unique_ptr<RichTextLabelCustomFX> outlined_label_make(engine::TextServices& text,
                                                           const OutlinedLabelLook& look,
                                                           std::string name) {
  auto label = std::make_unique<RichTextLabelCustomFX>(text, std::move(name));
  label->set_font_size(look.font_size);
  label->set_outline(look.outline_size, look.outline_color);
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

RichTextLabelCustomFX* outlined_label_add(engine::Node& parent, engine::TextServices& text,
                                          const OutlinedLabelLook& look, std::string name) {
  // The parent takes ownership here, so the returned pointer is only for use while the label
  // lives.
  return parent.add_child(outlined_label_make(text, look, std::move(name)));
}

RichTextLabelCustomFX* outlined_label_add(engine::Node& parent, engine::TextServices& text,
                                          const OutlinedLabelLook& look, const engine::Rect2& rect,
                                          std::string name) {
  // With four arguments this picks the overload without a rect, so the call does not recurse.
  RichTextLabelCustomFX* label = outlined_label_add(parent, text, look, std::move(name));
  label->set_position(rect.position);
  label->set_size(rect.size);
  return label;
}
