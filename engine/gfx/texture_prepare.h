// Prepares a frame's pending pictures side by side: each deferred texture's file is read and
// decoded on a thread of a small pool (Texture::prepare), so that a frame showing several new
// pictures at once (a screen's first frame) waits for the slowest, not for their sum. The
// uploads stay with the renderer's thread (Texture::native).
#pragma once

#include <vector>

#include "engine/gfx/texture.h"

namespace engine {

// Prepares every pending texture among `textures` (repeats are prepared once) and returns
// when all are. One pending texture is left for native() to make at once, as ever.
void textures_prepare(const std::vector<Texture>& textures);

}  // namespace engine
