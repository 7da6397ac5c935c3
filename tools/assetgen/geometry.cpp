/*
 * Builds closed outlines as lists of points and answers questions about them. Builders return
 * contours; stroke and paw_print gather several into a Shape, and Shape::add turns each incoming
 * contour to run clockwise on screen. That shared direction lets overlapping pieces count as one
 * area when contains sums the windings. Contours pushed straight into the contours field miss this
 * step.
 */
#include "tools/assetgen/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Every builder emits its points in the same turning direction, so that the non-zero rule
// merges overlapping contours instead of cutting holes.
Contour clockwise(Contour contour) {
  // The square (0,0), (10,0), (10,10), (0,10) has area +100 and stays as it is; listed backwards
  // it has -100 and is reversed. A zero area, as for an empty contour, changes nothing.
  if (signed_area(contour) < 0.0f) std::reverse(contour.begin(), contour.end());
  return contour;
}
}  // namespace

Vec2 lerp(Vec2 a, Vec2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

void Shape::add(Contour contour) {
  contours.push_back(clockwise(std::move(contour)));
}

void Shape::add(const Shape& other) {
  // Copied as they are: contours that came in through add are already turned.
  contours.insert(contours.end(), other.contours.begin(), other.contours.end());
}

Shape single(Contour contour) {
  Shape shape;
  shape.add(std::move(contour));
  return shape;
}

Contour ellipse(Vec2 centre, float rx, float ry, int segments) {
  // Without a count, uses two points per pixel of the larger radius: 5 gives 10, raised to 24, and
  // 175 gives 350, cut to 256.
  if (segments <= 0) segments = std::clamp(static_cast<int>(std::max(rx, ry) * 2.0f), 24, 256);
  Contour out;
  out.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return out;
}

Contour circle(Vec2 centre, float r) {
  return ellipse(centre, r, r);
}

Contour rounded_rect(float x, float y, float w, float h, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
  Contour out;
  const int steps = std::clamp(static_cast<int>(radius * 0.5f), 3, 24);
  const Vec2 corners[4] = {{x + w - radius, y + radius},
                           {x + w - radius, y + h - radius},
                           {x + radius, y + h - radius},
                           {x + radius, y + radius}};
  for (int c = 0; c < 4; ++c) {
    // Corner 0 is the top right one and starts pointing up. Each corner begins at the angle where
    // the last one ended, so the joins between them form the straight sides.
    const float start = kTau * (static_cast<float>(c) - 1.0f) / 4.0f;
    for (int i = 0; i <= steps; ++i) {
      const float a = start + (kTau / 4.0f) * static_cast<float>(i) / static_cast<float>(steps);
      out.push_back({corners[c].x + radius * std::cos(a), corners[c].y + radius * std::sin(a)});
    }
  }
  return out;
}

Contour star(Vec2 centre, int points, float outer, float inner, float rotation) {
  Contour out;
  for (int i = 0; i < points * 2; ++i) {
    const float r = (i % 2 == 0) ? outer : inner;
    // Taking off a quarter turn puts the first outer point straight up.
    const float a =
        rotation - kTau / 4.0f + kTau * static_cast<float>(i) / static_cast<float>(points * 2);
    out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return clockwise(out);
}

Contour polygon(std::initializer_list<Vec2> points) {
  // Thanks to the turning, callers can mirror a polygon by flipping the sign of x without
  // reordering its points.
  return clockwise(Contour(points));
}

Shape paw_print(Vec2 at, float size, float angle) {
  Shape shape;
  shape.add(rotated(ellipse(at + Vec2{0, size * 0.35f}, size * 0.42f, size * 0.34f), at, angle));
  const Vec2 toes[4] = {{-0.5f, -0.12f}, {-0.18f, -0.42f}, {0.18f, -0.42f}, {0.5f, -0.12f}};
  for (const Vec2& t : toes) {
    shape.add(rotated(ellipse(at + t * size, size * 0.16f, size * 0.2f), at, angle));
  }
  return shape;
}

void append_quad(Contour& out, Vec2 a, Vec2 c, Vec2 b, int steps) {
  // Starting at 1 keeps chained curves from doubling their joint, so the caller puts in the very
  // first point.
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    out.push_back(lerp(lerp(a, c, t), lerp(c, b, t), t));
  }
}

Shape stroke(const std::vector<Vec2>& points, float width) {
  Shape shape;
  const float half = width * 0.5f;
  for (const Vec2& p : points) shape.add(circle(p, half));
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 a = points[i - 1];
    const Vec2 b = points[i];
    const Vec2 d = b - a;
    const float len = std::hypot(d.x, d.y);
    // Points that coincide would divide by almost zero below; their circles already cover the
    // spot.
    if (len <= 1e-4f) continue;
    const Vec2 n = {-d.y / len * half, d.x / len * half};
    shape.add(clockwise({a + n, b + n, b - n, a - n}));
  }
  return shape;
}

Contour rotated(const Contour& contour, Vec2 pivot, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  Contour out;
  out.reserve(contour.size());
  for (const Vec2& p : contour) {
    const Vec2 d = p - pivot;
    out.push_back({pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c});
  }
  return out;
}

Contour translated(const Contour& contour, Vec2 offset) {
  Contour out = contour;
  for (Vec2& p : out) p = p + offset;
  return out;
}

float signed_area(const Contour& contour) {
  float sum = 0.0f;
  for (size_t i = 0; i < contour.size(); ++i) {
    const Vec2 a = contour[i];
    const Vec2 b = contour[(i + 1) % contour.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum * 0.5f;
}

Bounds bounds_of(const Shape& shape) {
  // An empty shape keeps these inverted limits, with min above max.
  Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Contour& contour : shape.contours) {
    for (const Vec2& p : contour) {
      b.min_x = std::min(b.min_x, p.x);
      b.min_y = std::min(b.min_y, p.y);
      b.max_x = std::max(b.max_x, p.x);
      b.max_y = std::max(b.max_y, p.y);
    }
  }
  return b;
}

bool contains(const Shape& shape, Vec2 point) {
  int winding = 0;
  for (const Contour& contour : shape.contours) {
    for (size_t i = 0; i < contour.size(); ++i) {
      const Vec2 a = contour[i];
      const Vec2 b = contour[(i + 1) % contour.size()];
      // Takes only edges with exactly one end at or above the point. That skips horizontal edges,
      // so the division below is never by zero, and an outline passing through a vertex at this
      // height counts once.
      if ((a.y <= point.y) == (b.y <= point.y)) continue;
      const float t = (point.y - a.y) / (b.y - a.y);
      // Only crossings to the right count. Inside two overlapping clockwise circles the sum is 2,
      // which is still inside.
      if (a.x + (b.x - a.x) * t > point.x) winding += (b.y > a.y) ? 1 : -1;
    }
  }
  return winding != 0;
}

}  // namespace assetgen
