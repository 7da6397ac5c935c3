/*
 * Converts degrees to and from the stored radians, and places a node by a canvas point.
 */
#include "engine/canvas/node_2d.h"

#include <numbers>

namespace engine {

void Node2D::set_rotation_degrees(float degrees) {
  rotation_ = degrees * std::numbers::pi_v<float> / 180.0f;
}

float Node2D::get_rotation_degrees() const {
  return rotation_ * 180.0f / std::numbers::pi_v<float>;
}

void Node2D::set_global_position(Vec2 position) {
  // Cancelling the node's own transform leaves its parent's.
  const Transform2D parent = get_global_transform() * get_transform().affine_inverse();
  position_ = parent.affine_inverse().xform(position);
}

}  // namespace engine
