/*
 * Vector and transform arithmetic in which a transform is two axis vectors plus an origin.
 */
#include "engine/core/math2d.h"

namespace engine {

Vec2 Vec2::normalized() const {
  const float len = length();
  // A zero vector stays zero instead of dividing by zero.
  return len > 0.0f ? Vec2(x / len, y / len) : Vec2();
}

Vec2 Vec2::rotated(float angle) const {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return {x * c - y * s, x * s + y * c};
}

Transform2D Transform2D::make(Vec2 position, float rotation, Vec2 scale) {
  const float c = std::cos(rotation);
  const float s = std::sin(rotation);
  return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
}

Transform2D Transform2D::affine_inverse() const {
  const float det = x_axis.x * y_axis.y - y_axis.x * x_axis.y;
  // Axes that span no area can't be inverted, so a default transform is returned.
  if (det == 0.0f) return {};
  const float inv = 1.0f / det;
  const Vec2 inv_x(y_axis.y * inv, -x_axis.y * inv);
  const Vec2 inv_y(-y_axis.x * inv, x_axis.x * inv);
  const Transform2D basis(inv_x, inv_y, {});
  // Undoing p = basis * q + origin puts the inverse's origin at minus the inverted basis applied
  // to the old one.
  return {inv_x, inv_y, -basis.basis_xform(origin)};
}

Vec2 Transform2D::get_scale() const {
  const float det = x_axis.x * y_axis.y - y_axis.x * x_axis.y;
  // A mirror is reported on y: scale (-2, 3) has determinant -6 and reads back as (2, -3).
  return {x_axis.length(), det < 0.0f ? -y_axis.length() : y_axis.length()};
}

}  // namespace engine
