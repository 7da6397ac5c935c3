/*
 * Builds one arrow button under a parent node, which owns it; the caller gets a plain pointer and
 * must not delete it.
 */
#include "screens/cat_select/arrow_button.h"

#include <memory>

#include "engine/gfx/texture_cache.h"
#include "engine/scene/node.h"
#include "views/widgets/texture_button_ext.h"

TextureButtonExt* arrow_button_add(engine::Node& parent, engine::AudioServer& audio,
                                   engine::TextureCache& textures, const std::string& name,
                                   ArrowDirection direction, engine::Vec2 size) {
  auto* arrow = parent.add_child(std::make_unique<TextureButtonExt>(audio, name));
  arrow->set_texture(engine::BaseButton::DrawMode::NORMAL,
                     textures.get(direction == ArrowDirection::LEFT ? "gui/arrow_left.png"
                                                                    : "gui/arrow_right.png"));
  arrow->set_size(size);
  // The pivot comes from the size passed in, so a 96 by 96 button turns and grows about (48, 48).
  arrow->set_pivot_offset(size * 0.5f);
  return arrow;
}
