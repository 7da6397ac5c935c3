// Where a tooltip stack's top-left corner goes, from the placement rule and the view's two
// marker points, all in the tooltip layer's coordinates. Pure, so every rule runs in a test.
#pragma once

#include "engine/core/math2d.h"
#include "views/tooltips/tooltips_anchor.h"

struct TooltipPlacement {
  engine::Vec2 corner;
  // The AUTO rules name one marker the right (or lower) one; when that is `marker_alt`, the
  // caller swaps its two markers so that `marker` holds it from then on.
  bool markers_swapped = false;
};

struct TooltipStackSize {
  float separation = 10.0f;  // between the stack and its marker
  float width = 600.0f;
  float height = 0.0f;
};

// `marker_alt` is the second marker (pass `marker` again when the view has only one). The
// stack is kept inside the screen vertically, never horizontally.
TooltipPlacement tooltip_place(Anchor anchor, engine::Vec2 marker, engine::Vec2 marker_alt,
                               const TooltipStackSize& stack, engine::Vec2 screen_size);
