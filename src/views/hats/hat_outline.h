// The outline of a hat's picture as the view uses it: its collision polygons in the view's
// coordinates, and the points along them where the outline sparks start.
#pragma once

#include <vector>

#include "engine/core/math2d.h"
#include "engine/gfx/particles.h"

namespace engine {
class BitMask;
}

// Where and how a picture is drawn inside the view (a sprite's centring, offset and own
// transform).
struct HatImagePlacement {
  engine::Vec2 size;
  bool centered = true;
  engine::Vec2 offset;
  engine::Transform2D transform;
};

// The outlines of the mask's opaque areas, simplified by `lod`, moved from the picture's
// pixels into the view: minus half the picture when centred, plus the offset, then through
// the picture's transform.
std::vector<std::vector<engine::Vec2>> hat_collision_polygons(const engine::BitMask& mask,
                                                              float lod,
                                                              const HatImagePlacement& placement);

// Points `spacing` apart along a closed polygon: each edge (the last one closes the loop) in
// max(1, ceil(length / spacing)) equal steps, from its start up to but not including its
// end. None for fewer than 2 points.
std::vector<engine::Vec2> sample_polygon_outline(const std::vector<engine::Vec2>& polygon,
                                                 float spacing = 6.0f);

// Sparks fly outward from the view's origin: each point's normal is its direction from there
// (straight up for the origin itself).
std::vector<engine::EmissionPoint> outline_emission_points(const std::vector<engine::Vec2>& points);
