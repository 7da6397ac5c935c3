// FrameRecord: one frame's drawing, kept in order to be played later, with a digest of all of
// it, so that a renderer can tell a frame that would show exactly what the last shown one did
// and skip drawing and presenting it (an idle screen then costs almost nothing).
//
// Each command keeps its texture's handle, so no picture of a recorded frame can be freed and
// its address taken by a new one while the record stands: the same address means the same
// picture (pictures never change; a render target changes only through commands recorded here).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/gfx/texture.h"

namespace engine {

class FrameRecord {
 public:
  enum class Kind { CLEAR, GEOMETRY, CLIP, TARGET };
  struct Command {
    Kind kind = Kind::CLEAR;
    Color color;      // CLEAR
    Texture texture;  // GEOMETRY (may be empty), TARGET (empty: the window)
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // GEOMETRY
    std::size_t first_vertex = 0, vertex_count = 0, first_index = 0, index_count = 0;
    std::optional<SDL_Rect> clip;  // CLIP (none: no clip)
  };

  void clear(const Color& color);
  void geometry(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                const Texture& texture, SDL_BlendMode blend);
  void clip(const std::optional<SDL_Rect>& rect);
  void target(const Texture& texture);

  bool empty() const { return commands_.empty(); }
  std::uint64_t digest() const { return digest_; }
  const std::vector<Command>& commands() const { return commands_; }
  const SDL_Vertex* vertices(const Command& command) const;
  const int* indices(const Command& command) const;
  // Forgets every command (the buffers stay for the next frame).
  void reset();

 private:
  void mix(const void* bytes, std::size_t size);

  std::vector<Command> commands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  static constexpr std::uint64_t kDigestStart = 14695981039346656037ULL;
  std::uint64_t digest_ = kDigestStart;
};

}  // namespace engine
