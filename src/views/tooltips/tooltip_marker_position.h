// Where a view's marker point lies on the tooltip layer. A marker drawn in a nested viewport
// (a view rendered into a picture that a TextureRect shows) is mapped from that viewport onto
// the picture, and so on out to the screen, then into the layer's own coordinates.
#pragma once

#include "engine/core/math2d.h"

namespace engine {
class CanvasItem;
class Control;
}  // namespace engine

engine::Vec2 tooltip_marker_position(const engine::CanvasItem& marker,
                                     const engine::Control& layer);
