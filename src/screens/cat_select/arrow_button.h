// The selection's arrow buttons (paging and difficulty): a picture button pointing left or
// right, of a given size, growing about its centre.
#pragma once

#include <string>

#include "engine/core/math2d.h"

namespace engine {
class AudioServer;
class Node;
class TextureCache;
}  // namespace engine
class TextureButtonExt;

enum class ArrowDirection { LEFT, RIGHT };

TextureButtonExt* arrow_button_add(engine::Node& parent, engine::AudioServer& audio,
                                   engine::TextureCache& textures, const std::string& name,
                                   ArrowDirection direction, engine::Vec2 size);
