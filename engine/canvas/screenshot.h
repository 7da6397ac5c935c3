// Screenshots: the game's view drawn once more into a picture of a chosen size.
//
// Drawing into a render target of its own gives the same picture whatever state the
// window's back buffer is in (after a present it may hold anything). The feedback form
// sends capture_view(...).fitted_to_width(1920).encode_jpeg().
#pragma once

#include "engine/core/math2d.h"
#include "engine/gfx/image.h"

namespace engine {

class Renderer;
class Viewport;

// The viewport as it would show in a window of `pixels`, cleared to black first. The
// renderer's target, canvas transform and clip are left as they were. Empty when the
// renderer cannot draw into a target (the null renderer gives an empty picture too).
Image capture_view(Viewport& viewport, Renderer& renderer, Vec2i pixels);

}  // namespace engine
