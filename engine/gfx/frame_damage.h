// Frame damage: the window pixels where a recorded frame can differ from the last shown one,
// so that a renderer keeping the window's picture redraws only there.
//
// Two frames compare only when they have the same shape: as many commands, and per command
// the same kind, picture, blend, clip and vertex and index counts, and no change of target.
// Then a geometry command whose vertices or indices changed damages the pixels under its old
// and its new vertices; a changed clear damages the whole window. The damaged rectangles come
// merged where they overlap or lie close, so none overlaps another (a pixel redrawn twice over
// the picture it already has would be blended twice).
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/gfx/frame_record.h"

namespace engine {

// The pixels a geometry command may touch: its vertices' bounding box, rounded outward and
// padded for filtering. Empty for any other command.
SDL_Rect command_bounds(const FrameRecord& record, const FrameRecord::Command& command);

// None when the frames differ in shape (or change target): the whole frame must be drawn.
// Otherwise the damaged rectangles within `window`, disjoint; empty when nothing differs.
// With `pictures_whole`, a rectangle that meets a picture grows over all of it (SDL's software
// renderer stretches a clipped picture from a rounded part of it, off by a shade or so).
std::optional<std::vector<SDL_Rect>> frame_damage(const FrameRecord& shown, const FrameRecord& next,
                                                  const SDL_Rect& window,
                                                  bool pictures_whole = false);

}  // namespace engine
