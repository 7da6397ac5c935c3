// The look of a tooltip box: a cream panel with a soft rim, or the same panel framed by the
// card-frame picture (the boxes that explain a card).
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/gfx/style_box.h"

struct TooltipBoxStyle {
  engine::StyleBox panel;
  std::string frame_image;     // empty: the panel alone
  float frame_corner = 14.0f;  // pixels of the picture's corners that are never stretched
};

inline constexpr const char* kTooltipCardFrame = "theme/frame_tooltip_card.png";

// The box of every tooltip.
TooltipBoxStyle tooltip_box_style();
// A copy of it with the card-frame picture.
TooltipBoxStyle tooltip_box_style_bordered();

// The box's text, as the "TooltipLabel" look sets it.
inline constexpr int kTooltipFontSize = 36;
inline constexpr engine::Color kTooltipFontColor{0.2314f, 0.2f, 0.3333f, 1.0f};  // #3b3355
