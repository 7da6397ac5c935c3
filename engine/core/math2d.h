// Plain 2D maths of the canvas: points and sizes (Vec2), axis-aligned rectangles (Rect2) and
// affine transforms (Transform2D).
//
// Values are floats in canvas pixels, y pointing down, angles in radians, positive angles
// turning clockwise on screen (x toward y), as every canvas item and control expects.
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_value, float y_value) : x(x_value), y(y_value) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  Vec2& operator*=(float factor) { return *this = *this * factor; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
  constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
  Vec2 normalized() const;          // zero stays zero
  Vec2 rotated(float angle) const;  // turned clockwise on screen by `angle`
  float angle() const { return std::atan2(y, x); }
  static Vec2 from_angle(float angle) { return {std::cos(angle), std::sin(angle)}; }
};

// Whole pixels: window and screen sizes and positions.
struct Vec2i {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Vec2i&) const = default;
};

// A rectangle given by its top-left corner and its size (sizes are not negative).
struct Rect2 {
  Vec2 position;
  Vec2 size;

  constexpr Rect2() = default;
  constexpr Rect2(Vec2 position_value, Vec2 size_value)
      : position(position_value), size(size_value) {}
  constexpr Rect2(float x, float y, float width, float height)
      : position(x, y), size(width, height) {}

  constexpr Vec2 end() const { return position + size; }
  constexpr Vec2 center() const { return position + size * 0.5f; }
  // Inside when position <= point < end on both axes.
  constexpr bool has_point(Vec2 point) const {
    return point.x >= position.x && point.y >= position.y && point.x < position.x + size.x &&
           point.y < position.y + size.y;
  }
  constexpr bool operator==(const Rect2&) const = default;
  Rect2 grown(float amount) const {
    return {position - Vec2(amount, amount), size + Vec2(amount, amount) * 2.0f};
  }
};

// x' = columns[0] * x + columns[1] * y + origin: the canvas items' local-to-parent mapping.
struct Transform2D {
  Vec2 x_axis{1.0f, 0.0f};
  Vec2 y_axis{0.0f, 1.0f};
  Vec2 origin;

  constexpr Transform2D() = default;
  constexpr Transform2D(Vec2 x_axis_value, Vec2 y_axis_value, Vec2 origin_value)
      : x_axis(x_axis_value), y_axis(y_axis_value), origin(origin_value) {}

  // Scale first, then rotation, then translation (how a Node2D places itself).
  static Transform2D make(Vec2 position, float rotation, Vec2 scale);
  static Transform2D translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
  static Transform2D scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }

  constexpr Vec2 xform(Vec2 point) const { return x_axis * point.x + y_axis * point.y + origin; }
  constexpr Vec2 basis_xform(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }
  // (*this * other).xform(p) == xform(other.xform(p)).
  constexpr Transform2D operator*(const Transform2D& other) const {
    return {basis_xform(other.x_axis), basis_xform(other.y_axis), xform(other.origin)};
  }
  Transform2D affine_inverse() const;  // a degenerate transform gives the identity
  float get_rotation() const { return x_axis.angle(); }
  Vec2 get_scale() const;
  constexpr bool operator==(const Transform2D&) const = default;
};

}  // namespace engine
