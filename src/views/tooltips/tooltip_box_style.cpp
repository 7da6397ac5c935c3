/*
 * Builds the look of a tooltip box as plain values; the bordered variant starts from the plain
 * one, so a change to the panel's colours, rim, shadow or margins reaches both.
 */
#include "views/tooltips/tooltip_box_style.h"

TooltipBoxStyle tooltip_box_style() {
  TooltipBoxStyle style;
  engine::StyleBox& panel = style.panel;
  panel.bg_color = engine::Color(1.0f, 0.98f, 0.94f, 0.97f);
  panel.border_color = engine::Color(0.42f, 0.35f, 0.54f, 1.0f);
  panel.set_border_width_all(3.0f);
  panel.set_corner_radius_all(14.0f);
  panel.shadow_color = engine::Color(0.0f, 0.0f, 0.0f, 0.35f);
  panel.shadow_size = 8.0f;
  panel.shadow_offset = {0.0f, 4.0f};
  panel.content_margin = {22.0f, 18.0f, 22.0f, 18.0f};
  return style;
}

TooltipBoxStyle tooltip_box_style_bordered() {
  TooltipBoxStyle style = tooltip_box_style();
  style.frame_image = kTooltipCardFrame;
  return style;
}
