/*
 * Fills a style box with the given colour and gives all corners the same radius.
 */
#include "views/widgets/menu_style.h"

engine::StyleBox menu_box_style(const engine::Color& colour) {
  engine::StyleBox style;
  style.bg_color = colour;
  style.set_corner_radius_all(16.0f);
  return style;
}
