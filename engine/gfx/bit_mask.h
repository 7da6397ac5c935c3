// BitMask: one bit per pixel of a picture (set where it is opaque), and the outlines of its
// opaque areas as polygons: what pickable shapes are traced from.
//
//   engine::BitMask mask = engine::BitMask::from_alpha(image, 0.1f);
//   for (auto& outline : mask.opaque_to_polygons(5.0f)) area->add_polygon(outline);
//
// Outlines run along pixel edges in pixel coordinates (the top-left corner of the picture is
// (0, 0), a pixel covers one unit), one polygon per 4-connected opaque area, its outer edge
// only: holes inside an area are filled.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math2d.h"

namespace engine {

class Image;

class BitMask {
 public:
  BitMask() = default;
  BitMask(int width, int height);

  // Set where the pixel's alpha is above `threshold` (0..1).
  static BitMask from_alpha(const Image& image, float threshold);

  int width() const { return width_; }
  int height() const { return height_; }
  // Reads outside the mask are clear; writes there are ignored.
  bool get_bit(int x, int y) const;
  void set_bit(int x, int y, bool value);
  int true_count() const;

  // The outer outline of every opaque area, simplified so that no dropped point lies further
  // than `epsilon` pixels from the kept outline (0 keeps every corner). Outlines that
  // simplify to fewer than 3 points are left out.
  std::vector<std::vector<Vec2>> opaque_to_polygons(float epsilon) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bits_;
};

// A closed outline with the points dropped that lie within `epsilon` of the kept one
// (Ramer-Douglas-Peucker on both halves of the loop).
std::vector<Vec2> polygon_simplify(const std::vector<Vec2>& polygon, float epsilon);

// Whether the point lies inside a closed polygon (even-odd rule; points on the edge may go
// either way).
bool polygon_has_point(const std::vector<Vec2>& polygon, Vec2 point);

}  // namespace engine
