// Vector shapes for the art generator: points, closed outlines and the builders that the
// pictures are made of (circles, ellipses, rounded rectangles, stars, curves, strokes).
// Everything here is plain arithmetic, so tests can check the shapes without a window.
#pragma once

#include <vector>

namespace assetgen {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
  return {a.x * s, a.y * s};
}
Vec2 lerp(Vec2 a, Vec2 b, float t);

// One closed outline; the last point joins the first.
using Contour = std::vector<Vec2>;

// A shape: contours filled with the non-zero rule. Every contour is turned to run the same
// way when it is added, so overlapping parts of one shape merge instead of cutting holes.
struct Shape {
  std::vector<Contour> contours;

  void add(Contour contour);
  void add(const Shape& other);
};

// A shape of one contour.
Shape single(Contour contour);

// Builders. Angles are in radians; y grows downwards.
Contour ellipse(Vec2 centre, float rx, float ry, int segments = 0);
Contour circle(Vec2 centre, float r);
Contour rounded_rect(float x, float y, float w, float h, float radius);
Contour star(Vec2 centre, int points, float outer, float inner, float rotation = 0.0f);
Contour polygon(std::initializer_list<Vec2> points);

// A cat's paw print (a pad and four toes) of about `size` pixels, turned by angle.
Shape paw_print(Vec2 at, float size, float angle);

// A quadratic curve from a over control c to b, as points (a excluded, b included).
void append_quad(Contour& out, Vec2 a, Vec2 c, Vec2 b, int steps = 12);

// A line of the given width along the points, with round ends and joins.
Shape stroke(const std::vector<Vec2>& points, float width);

// Turns every point of the contour by angle around the pivot.
Contour rotated(const Contour& contour, Vec2 pivot, float angle);
Contour translated(const Contour& contour, Vec2 offset);

// Signed area (positive when the points run clockwise on screen, y down).
float signed_area(const Contour& contour);

struct Bounds {
  float min_x = 0.0f, min_y = 0.0f, max_x = 0.0f, max_y = 0.0f;
};
Bounds bounds_of(const Shape& shape);

// Whether a point lies inside the shape (non-zero rule).
bool contains(const Shape& shape, Vec2 point);

}  // namespace assetgen
