/*
 * Moves or tints a mesh's vertices in place, so a repeated call applies the change again.
 */
#include "engine/gfx/mesh.h"

namespace engine {

void Mesh::transform(const Transform2D& transform) {
  for (Vertex& vertex : vertices) vertex.position = transform.xform(vertex.position);
}

void Mesh::modulate(const Color& color) {
  for (Vertex& vertex : vertices) vertex.color = vertex.color * color;
}

}  // namespace engine
