// The outlined label the views and screens write their texts with: the game's rich-text label
// (every effect of the markup known) at a font size, drawn with an outline so that it reads
// on any background, and passing the pointer through to what lies under it.
//
//   auto* title = outlined_label_add(*panel, stage.text_services(), {.font_size = 48}, "Title");
//   title->set_text("[pop_in]" + tr("ROUND_COMPLETE") + "[/pop_in]");
#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math2d.h"

namespace engine {
class Node;
struct TextServices;
}  // namespace engine
class RichTextLabelCustomFX;

struct OutlinedLabelLook {
  int font_size = 32;
  int outline_size = 6;
  engine::Color outline_color = engine::BLACK;
};

std::unique_ptr<RichTextLabelCustomFX> outlined_label_make(
    engine::TextServices& text, const OutlinedLabelLook& look,
    std::string name = "RichTextLabelCustomFX");

// Made and added under `parent`.
RichTextLabelCustomFX* outlined_label_add(engine::Node& parent, engine::TextServices& text,
                                          const OutlinedLabelLook& look,
                                          std::string name = "RichTextLabelCustomFX");
// Made, added under `parent` and placed on `rect` of it.
RichTextLabelCustomFX* outlined_label_add(engine::Node& parent, engine::TextServices& text,
                                          const OutlinedLabelLook& look, const engine::Rect2& rect,
                                          std::string name = "RichTextLabelCustomFX");
