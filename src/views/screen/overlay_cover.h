// The two layers under a full-screen overlay (the pause menu, the deck viewer): the blur of
// what is behind it and the dimming above the blur. Both reach past every edge of the visible
// canvas, so that nothing of the screen below peeks out while the overlay's parts overshoot.
//
//   blur_ = add_child(overlay_blur_make());
//   overlay_cover_fit(*blur_, stage.viewport().get_size());
//   tween_blur_lod(*tween, *blur_, 3.0f, 1.0);
#pragma once

#include <memory>

#include "engine/core/math2d.h"
#include "engine/scene/tween.h"

namespace engine {
class ColorRect;
class Control;
}  // namespace engine

inline constexpr float kOverlayCoverMargin = 100.0f;  // past every edge of the canvas

// Places `layer` at (-margin, -margin) with the visible size plus the margin on each side.
void overlay_cover_fit(engine::Control& layer, engine::Vec2 visible_size);

// "Blur": a layer drawn with its own blur material, "lod" 0 (nothing blurred yet). It lets
// the pointer through.
std::unique_ptr<engine::ColorRect> overlay_blur_make();
// "Backdrop": black dimming at opacity 0. It lets the pointer through.
std::unique_ptr<engine::ColorRect> overlay_backdrop_make();

// The blur strength ("lod" of the layer's material) now.
float blur_lod_of(const engine::ColorRect& blur);
// A step (or parallel part of one) of `tween` that takes the blur's "lod" to `lod`.
engine::PropertyTweener<float>& tween_blur_lod(engine::Tween& tween, engine::ColorRect& blur,
                                               float lod, double seconds);
