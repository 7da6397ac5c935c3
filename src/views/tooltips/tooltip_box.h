// TooltipBox: one box of a tooltip stack: the game's rich-text label fitted to its text, on
// the tooltip box style (or the card-frame copy of it), and optionally a tag of card types
// hanging on its top right corner.
//
// The box is as wide as its stack; its height follows its text at that width, known as soon
// as the text is set, so the stack's height is right on its first layout.
#pragma once

#include <string>

#include "engine/canvas/control.h"
#include "views/tooltips/tooltip_box_style.h"

namespace engine {
class MarginContainer;
class RichTextLabel;
struct TextServices;
}  // namespace engine
class RichTextLabelCustomFX;

class TooltipBox : public engine::Control {
 public:
  // `text` is label markup (already through RichText::process_all); `types_tag` the markup
  // of the type tag, empty for none.
  TooltipBox(engine::TextServices& services, float width, const std::string& text, bool border,
             const std::string& types_tag);
  ~TooltipBox() override;

  // What it shows, for tests
  const RichTextLabelCustomFX& label() const { return *label_; }
  const engine::RichTextLabel* type_tag() const { return type_tag_label_; }
  const engine::Control* type_tag_holder() const;
  const TooltipBoxStyle& style() const { return style_; }

  engine::Vec2 get_minimum_size() const override;
  void layout_children() override;
  void draw(engine::CanvasDraw& canvas) override;

 private:
  void type_tag_add(engine::TextServices& services, const std::string& types_tag);
  void draw_frame(engine::CanvasDraw& canvas) const;

  engine::TextServices& services_;
  TooltipBoxStyle style_;
  RichTextLabelCustomFX* label_ = nullptr;
  engine::MarginContainer* type_tag_ = nullptr;
  engine::RichTextLabel* type_tag_label_ = nullptr;
};
