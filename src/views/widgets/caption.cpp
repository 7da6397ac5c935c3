/*
 * Centres a text by laying it out at the box's full width first and measuring the height that
 * results.
 */
#include "views/widgets/caption.h"

#include "engine/text/rich_text_label.h"

void caption_set(engine::RichTextLabel& label, const std::string& text, engine::Vec2 box) {
  label.set_size({box.x, 0.0f});
  label.set_text("[center]" + text + "[/center]");
  // A text 40 high in a box 80 high puts the label at y = 20.
  const float height = label.get_content_size().y;
  label.set_position({0.0f, (box.y - height) * 0.5f});
  label.set_size({box.x, height});
}
