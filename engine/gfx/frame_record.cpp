/*
 * Appends each drawing call to a command list, copies its vertices and indices into two arrays
 * shared by the whole frame, and folds the same data into a running digest. Commands hold offsets
 * instead of pointers, because the arrays may move as they grow. The digest depends on the order
 * of calls, and reset() has to run between frames so that each starts from the same value.
 */
#include "engine/gfx/frame_record.h"

namespace engine {

namespace {

constexpr std::uint64_t kFnvPrime = 1099511628211ULL;  // FNV-1a, 64 bits

}  // namespace

void FrameRecord::mix(const void* bytes, std::size_t size) {
  const auto* byte = static_cast<const unsigned char*>(bytes);
  std::uint64_t digest = digest_;
  for (std::size_t i = 0; i < size; ++i) digest = (digest ^ byte[i]) * kFnvPrime;
  digest_ = digest;
}

void FrameRecord::clear(const Color& color) {
  Command& command = commands_.emplace_back();
  command.kind = Kind::CLEAR;
  command.color = color;
  const int kind = static_cast<int>(Kind::CLEAR);
  mix(&kind, sizeof kind);
  mix(&color, sizeof color);
}

void FrameRecord::geometry(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                           const Texture& texture, SDL_BlendMode blend) {
  Command& command = commands_.emplace_back();
  command.kind = Kind::GEOMETRY;
  command.texture = texture;
  command.blend = blend;
  // Offsets are taken before the data is appended, while the array sizes still mark where this
  // command begins.
  command.first_vertex = vertices_.size();
  command.vertex_count = vertices.size();
  command.first_index = indices_.size();
  command.index_count = indices.size();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  const int kind = static_cast<int>(Kind::GEOMETRY);
  const void* picture = texture.identity();
  mix(&kind, sizeof kind);
  mix(&picture, sizeof picture);
  mix(&blend, sizeof blend);
  // The counts go in ahead of the data, so the digest also covers where the vertices end and the
  // indices begin.
  mix(&command.vertex_count, sizeof command.vertex_count);
  mix(&command.index_count, sizeof command.index_count);
  mix(vertices.data(), vertices.size_bytes());
  mix(indices.data(), indices.size_bytes());
}

void FrameRecord::clip(const std::optional<SDL_Rect>& rect) {
  Command& command = commands_.emplace_back();
  command.kind = Kind::CLIP;
  command.clip = rect;
  const int kind = static_cast<int>(Kind::CLIP);
  // No clip is digested as -1 in every field, which keeps it apart from an empty clip at 0, 0.
  const SDL_Rect area = rect.value_or(SDL_Rect{-1, -1, -1, -1});
  mix(&kind, sizeof kind);
  mix(&area, sizeof area);
}

void FrameRecord::target(const Texture& texture) {
  Command& command = commands_.emplace_back();
  command.kind = Kind::TARGET;
  command.texture = texture;
  const int kind = static_cast<int>(Kind::TARGET);
  const void* picture = texture.identity();
  mix(&kind, sizeof kind);
  mix(&picture, sizeof picture);
}

// The pointer holds until the next geometry() or reset(), as either may move or drop the array.
const SDL_Vertex* FrameRecord::vertices(const Command& command) const {
  return vertices_.data() + command.first_vertex;
}

const int* FrameRecord::indices(const Command& command) const {
  return indices_.data() + command.first_index;
}

void FrameRecord::reset() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  digest_ = kDigestStart;
}

}  // namespace engine
