// Translation of SDL's events into engine input events.
//
// The window shows the logical canvas scaled and offset (letterboxed); pointer positions are
// turned back into canvas coordinates: canvas = (window - offset) / scale. The window's owner
// passes its current mapping. Touch positions come from SDL normalised to the window (0..1).
#pragma once

#include <vector>

#include "engine/core/math2d.h"
#include "engine/input/input_event.h"

union SDL_Event;

namespace engine {

// How the canvas sits in the window, in window pixels.
struct CanvasMapping {
  float scale = 1.0f;
  float offset_x = 0.0f;
  float offset_y = 0.0f;
  float window_width = 1920.0f;  // for touches, which SDL gives as fractions of the window
  float window_height = 1080.0f;

  PointerPosition to_canvas(float window_x, float window_y) const;
};

// The mapping of a canvas drawn with `canvas_to_window` (canvas positions to window
// positions: a uniform scale and an offset) into a window of `window_size`.
CanvasMapping canvas_mapping_from(const Transform2D& canvas_to_window, Vec2 window_size);

// The engine events of one SDL event: none for the events that are not input (window, quit,
// device notices), two for a wheel turn (a press and a release, as a button would give).
std::vector<InputEvent> input_events_from_sdl(const SDL_Event& event, const CanvasMapping& mapping);

}  // namespace engine
