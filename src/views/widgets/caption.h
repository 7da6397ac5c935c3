// A caption centred on a box (a button, a list): the label spans the box's width and sits
// in the middle of its height, however many lines the text takes.
#pragma once

#include <string>

#include "engine/core/math2d.h"

namespace engine {
class RichTextLabel;
}

void caption_set(engine::RichTextLabel& label, const std::string& text, engine::Vec2 box);
