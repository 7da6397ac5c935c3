// The nodes a paint view is drawn with, made in one place so that the view only sets what
// changes: the visual (a rounded swatch that scales and turns as one), the price beneath it
// and the tooltip markers beside it.
#pragma once

#include "engine/core/math2d.h"

namespace engine {
class Control;
class Node2D;
class Panel;
class TextureCache;
class TextureRect;
struct TextServices;
}  // namespace engine
class RichTextLabelCustomFX;

struct PaintLayout {
  static constexpr engine::Vec2 kSize{140.0f, 140.0f};  // the swatch; the view's rectangle

  engine::Control* visual = nullptr;           // "Visual": scales and turns about its centre
  engine::Panel* bg_color = nullptr;           // "%BGColor": the paint's colour and swirl
  engine::TextureRect* paint_shine = nullptr;  // "%PaintShine": the shine over the swirl
  engine::Panel* mystery = nullptr;            // "%Mystery": covers an undiscovered paint
  engine::Panel* rarity_border = nullptr;      // "%RarityBorder"
  RichTextLabelCustomFX* price = nullptr;      // "%Price", below the swatch, hidden at first
  engine::Node2D* marker_right = nullptr;      // TooltipsMarkerRight
  engine::Node2D* marker_left = nullptr;       // TooltipsMarkerLeft
};

// Builds the layout under `paint`, which takes the swatch's size.
PaintLayout paint_layout_build(engine::Control& paint, engine::TextureCache& textures,
                               engine::TextServices& text);
