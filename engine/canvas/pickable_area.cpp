/*
 * Finds whether a point lies in the union of an area's polygons: each enabled direct child polygon
 * gets the point in its own coordinates, and the first hit settles it.
 */
#include "engine/canvas/pickable_area.h"

#include "engine/gfx/bit_mask.h"

namespace engine {

std::vector<const CollisionPolygon*> PickableArea::get_collision_polygons() const {
  std::vector<const CollisionPolygon*> polygons;
  for (int i = 0; i < get_child_count(); ++i) {
    const auto* polygon = dynamic_cast<const CollisionPolygon*>(get_child(i));
    if (polygon && !polygon->is_disabled() && !polygon->is_leaving()) polygons.push_back(polygon);
  }
  return polygons;
}

bool PickableArea::has_point(Vec2 local_point) const {
  for (const CollisionPolygon* polygon : get_collision_polygons()) {
    // The inverse undoes the polygon's own position, rotation and scale.
    const Vec2 point = polygon->get_transform().affine_inverse().xform(local_point);
    if (polygon_has_point(polygon->get_polygon(), point)) return true;
  }
  return false;
}

}  // namespace engine
