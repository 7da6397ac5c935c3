/*
 * Computes a stack's corner in two stages: the rule gives a corner beside a marker, then the
 * result is pushed back inside the screen vertically. The AUTO rules first sort the two markers
 * and report whether they had to swap them.
 */
#include "views/tooltips/tooltip_placement.h"

#include <utility>

namespace {

// How far the stack is raised above its marker by the rule's TOP, MIDDLE or BOTTOM part.
float raise_of(Anchor anchor, float height) {
  switch (anchor) {
    case Anchor::MIDDLE_AUTO:
    case Anchor::MIDDLE_LEFT:
    case Anchor::MIDDLE_RIGHT:
      return height / 2.0f;
    case Anchor::BOTTOM_AUTO:
    case Anchor::BOTTOM_LEFT:
    case Anchor::BOTTOM_RIGHT:
      return height;
    default:
      return 0.0f;
  }
}

// The markers are taken by value, so sorting them here leaves the caller's points alone; only
// `swapped` tells of it, and the fixed rules do not write it.
engine::Vec2 corner_of(Anchor anchor, engine::Vec2 marker, engine::Vec2 marker_alt,
                       const TooltipStackSize& stack, engine::Vec2 screen, bool& swapped) {
  const float s = stack.separation;
  const float w = stack.width;
  const float h = stack.height;
  switch (anchor) {
    case Anchor::TOP_AUTO:
    case Anchor::MIDDLE_AUTO:
    case Anchor::BOTTOM_AUTO: {
      // Strictly greater: a view that passes one marker twice never reports a swap.
      swapped = marker_alt.x > marker.x;
      if (swapped) std::swap(marker, marker_alt);
      const engine::Vec2 right = marker;
      const engine::Vec2 left = marker_alt;
      // Compares the room right of the right marker with the room left of the left one; a tie goes
      // right. On a 1920 wide screen, markers at 800 and 1000 give 920 >= 800, so x is 1000 + 10.
      // Markers at 1300 and 1500 give 420 < 1300, so x is 1300 - 600 - 10 = 690.
      const engine::Vec2 corner = screen.x - right.x >= left.x
                                      ? engine::Vec2(right.x + s, right.y)
                                      : engine::Vec2(left.x - w - s, left.y);
      return {corner.x, corner.y - raise_of(anchor, h)};
    }
    case Anchor::AUTO_CENTER: {
      swapped = marker_alt.y > marker.y;
      if (swapped) std::swap(marker, marker_alt);
      const engine::Vec2 lower = marker;
      const engine::Vec2 upper = marker_alt;
      // The same choice vertically. On a 1080 high screen, markers at 400 and 700 leave 380 below
      // and 400 above, so a 200 high stack goes above, at 400 - 10 - 200 = 190.
      return screen.y - lower.y >= upper.y ? engine::Vec2(lower.x, lower.y + s)
                                           : engine::Vec2(upper.x, upper.y - s - h);
    }
    case Anchor::TOP_LEFT:
    case Anchor::MIDDLE_LEFT:
    case Anchor::BOTTOM_LEFT:
      return {marker.x - s - w, marker.y - raise_of(anchor, h)};
    case Anchor::TOP_RIGHT:
    case Anchor::MIDDLE_RIGHT:
    case Anchor::BOTTOM_RIGHT:
      return {marker.x + s, marker.y - raise_of(anchor, h)};
    case Anchor::TOP_CENTER:
      return {marker.x - w / 2.0f, marker.y - s - h};
    case Anchor::BOTTOM_CENTER:
      return {marker.x - w / 2.0f, marker.y + s};
  }
  return marker;
}

}  // namespace

TooltipPlacement tooltip_place(Anchor anchor, engine::Vec2 marker, engine::Vec2 marker_alt,
                               const TooltipStackSize& stack, engine::Vec2 screen_size) {
  TooltipPlacement placement;
  placement.corner =
      corner_of(anchor, marker, marker_alt, stack, screen_size, placement.markers_swapped);
  // Bottom first, then top: a stack taller than the screen starts at its top.
  if (placement.corner.y + stack.height > screen_size.y)
    placement.corner.y = screen_size.y - stack.height;
  // A 1200 high stack on a 1080 high screen was just moved to -120; this brings it back to 0, so
  // the overflow falls off the bottom.
  if (placement.corner.y < 0.0f) placement.corner.y = 0.0f;
  return placement;
}
