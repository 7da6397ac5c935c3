/*
 * Builds the node tree of a paint view and returns plain pointers into it. The tree owns the
 * nodes, so the pointers hold only as long as the paint keeps its children. What must scale and
 * turn together goes under the visual; the price and the tooltip markers go directly under the
 * paint and keep still during a hover.
 */
#include "views/paints/paint_layout.h"

#include <memory>
#include <string>

#include "engine/canvas/control.h"
#include "engine/canvas/node_2d.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/texture_cache.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

constexpr float kCorner = 24.0f;
constexpr float kBorderWidth = 6.0f;
constexpr float kPriceGap = 8.0f;
constexpr float kPriceHeight = 50.0f;
// At the settled scale of 1.3 the 140 wide swatch is 182 wide, 21 past each side; at the 1.43 peak
// it is about 200, or 30 past.
constexpr float kMarkerMargin = 30.0f;  // the hovered swatch reaches this far past its rectangle
constexpr float kShineOpacity = 0.35f;
const engine::Color kMysteryFill(0.27f, 0.29f, 0.31f);

template <class T>
T* child_add(engine::Node& parent, const std::string& name, engine::Vec2 position = {},
             engine::Vec2 size = PaintLayout::kSize) {
  auto* node = parent.add_child(std::make_unique<T>(name));
  node->set_position(position);
  node->set_size(size);
  // The parts let the pointer through, so that the paint itself receives the hover and the clicks.
  node->set_mouse_filter(engine::MouseFilter::IGNORE);
  return node;
}

engine::Panel* rounded_panel_add(engine::Node& parent, const std::string& name,
                                 const engine::Color& fill, bool filled) {
  auto* panel = child_add<engine::Panel>(parent, name);
  panel->style().bg_color = fill;
  // Without its centre the panel draws just its border, which keeps the rarity frame from covering
  // the swatch.
  panel->style().draw_center = filled;
  panel->style().set_corner_radius_all(kCorner);
  return panel;
}

RichTextLabelCustomFX* label_add(engine::Node& parent, engine::TextServices& text,
                                 const std::string& name, engine::Vec2 position, engine::Vec2 size,
                                 int font_size) {
  return outlined_label_add(parent, text, {font_size, 8, engine::Color(0.1f, 0.08f, 0.15f)},
                            {position, size}, name);
}

}  // namespace

PaintLayout paint_layout_build(engine::Control& paint, engine::TextureCache& textures,
                               engine::TextServices& text) {
  PaintLayout layout;
  paint.set_size(PaintLayout::kSize);
  layout.visual = child_add<engine::Control>(paint, "Visual");
  // Pivot at (70, 70), the middle of the swatch; from the default corner a hover would grow it to
  // one side.
  layout.visual->set_pivot_offset(PaintLayout::kSize * 0.5f);

  layout.bg_color = rounded_panel_add(*layout.visual, "BGColor", engine::WHITE, true);
  layout.paint_shine = child_add<engine::TextureRect>(*layout.visual, "PaintShine");
  layout.paint_shine->set_expand(true);
  layout.paint_shine->set_stretch(engine::TextureRect::Stretch::SCALE);
  layout.paint_shine->set_texture(textures.get("fx/glow.png"));
  layout.paint_shine->set_modulate(engine::Color(1.0f, 1.0f, 1.0f, kShineOpacity));

  layout.mystery = rounded_panel_add(*layout.visual, "Mystery", kMysteryFill, true);
  // The mark's box is 80 high and starts at 70 - 40 = 30, so it ends at 110 and sits midway in the
  // swatch.
  label_add(*layout.mystery, text, "Mark", {0.0f, PaintLayout::kSize.y * 0.5f - 40.0f},
            {PaintLayout::kSize.x, 80.0f}, 72)
      ->set_text("[center]?[/center]");
  layout.mystery->hide();

  // Added after the mystery cover, so an undiscovered paint keeps its frame. White is a
  // placeholder until the view sets the rarity's colour.
  layout.rarity_border = rounded_panel_add(*layout.visual, "RarityBorder", engine::WHITE, false);
  layout.rarity_border->style().set_border_width_all(kBorderWidth);

  // Starts at 140 + 8 = 148 and ends at 198, outside the view's own 140 high rectangle.
  layout.price = label_add(paint, text, "Price", {0.0f, PaintLayout::kSize.y + kPriceGap},
                           {PaintLayout::kSize.x, kPriceHeight}, 36);
  layout.price->hide();

  layout.marker_right = paint.add_child(std::make_unique<engine::Node2D>("TooltipsMarkerRight"));
  layout.marker_right->set_position({PaintLayout::kSize.x + kMarkerMargin, -kMarkerMargin});
  layout.marker_left = paint.add_child(std::make_unique<engine::Node2D>("TooltipsMarkerLeft"));
  layout.marker_left->set_position({-kMarkerMargin, -kMarkerMargin});
  return layout;
}
