// The look that the menu screens share: rounded boxes, pink buttons and dark option lists.
#pragma once

#include "engine/core/color.h"
#include "engine/gfx/style_box.h"

inline const engine::Color kMenuButtonColour = engine::Color::from_rgba8(0xff, 0x69, 0xb4);
inline const engine::Color kMenuListColour = engine::Color::from_rgba8(0x2b, 0x1d, 0x3a);

// A filled box with the menus' rounded corners.
engine::StyleBox menu_box_style(const engine::Color& colour);
