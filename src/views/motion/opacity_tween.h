// The opacity of a view (the alpha of its modulate, which its children inherit), as the
// interface's fades change it.
//
//   tween_opacity(*tween, box, 1.0f, 0.3);   // fades `box` in over 0.3 s
#pragma once

#include "engine/scene/tween.h"

namespace engine {
class CanvasItem;
}

void opacity_set(engine::CanvasItem& item, float opacity);
float opacity_of(const engine::CanvasItem& item);

// A step (or a parallel part of one) of `tween` that takes the opacity of `item` to `opacity`.
engine::PropertyTweener<float>& tween_opacity(engine::Tween& tween, engine::CanvasItem* item,
                                              float opacity, double seconds);
