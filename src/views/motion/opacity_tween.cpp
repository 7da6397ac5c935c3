/*
 * Reads, writes and animates the alpha of an item's modulate; the tween goes through the same two
 * accessors as direct calls.
 */
#include "views/motion/opacity_tween.h"

#include "engine/canvas/canvas_item.h"

void opacity_set(engine::CanvasItem& item, float opacity) {
  // Replaces only the alpha, so a tint in the modulate survives fades.
  item.set_modulate(item.get_modulate().with_alpha(opacity));
}

float opacity_of(const engine::CanvasItem& item) {
  return item.get_modulate().a;
}

engine::PropertyTweener<float>& tween_opacity(engine::Tween& tween, engine::CanvasItem* item,
                                              float opacity, double seconds) {
  return tween.tween_property(
      item, [](engine::CanvasItem* target) { return opacity_of(*target); },
      [](engine::CanvasItem* target, float value) { opacity_set(*target, value); }, opacity,
      seconds);
}
