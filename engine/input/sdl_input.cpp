/*
 * Turns each SDL event into zero, one or two engine events, returned by value with no state kept
 * between calls. One switch on the event type fills the matching engine struct; the small helpers
 * before it renumber mouse buttons and build touches. Pointer positions go through the
 * CanvasMapping that the caller passes, so it must describe the window as it is now.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// 0 means a button without an engine number; the caller then drops the event.
int mouse_button_of(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return MOUSE_BUTTON_LEFT;
    case SDL_BUTTON_RIGHT:
      return MOUSE_BUTTON_RIGHT;
    case SDL_BUTTON_MIDDLE:
      return MOUSE_BUTTON_MIDDLE;
    default:
      return 0;
  }
}

// Button n becomes bit n - 1. SDL numbers the middle button 2 and the right one 3, so its mask
// can't be copied: left and right held is 5 in SDL and 3 here.
std::uint32_t button_mask_of(Uint32 sdl_state) {
  std::uint32_t mask = 0;
  if (sdl_state & SDL_BUTTON_LMASK) mask |= 1u << (MOUSE_BUTTON_LEFT - 1);
  if (sdl_state & SDL_BUTTON_RMASK) mask |= 1u << (MOUSE_BUTTON_RIGHT - 1);
  if (sdl_state & SDL_BUTTON_MMASK) mask |= 1u << (MOUSE_BUTTON_MIDDLE - 1);
  return mask;
}

TouchEvent touch_of(const SDL_TouchFingerEvent& finger, const CanvasMapping& mapping) {
  TouchEvent touch;
  touch.finger = static_cast<int>(finger.fingerId);
  touch.position =
      mapping.to_canvas(finger.x * mapping.window_width, finger.y * mapping.window_height);
  return touch;
}

}  // namespace

PointerPosition CanvasMapping::to_canvas(float window_x, float window_y) const {
  // A scale of zero or less counts as 1, which avoids dividing by zero. With scale 0.5 and
  // offset_x 100, window x 580 gives (580 - 100) / 0.5 = 960.
  float s = scale > 0.0f ? scale : 1.0f;
  return {(window_x - offset_x) / s, (window_y - offset_y) / s};
}

// The scale is read from x_axis.x alone, so the transform must scale both axes equally and not
// rotate.
CanvasMapping canvas_mapping_from(const Transform2D& canvas_to_window, Vec2 window_size) {
  return {canvas_to_window.x_axis.x, canvas_to_window.origin.x, canvas_to_window.origin.y,
          window_size.x, window_size.y};
}

std::vector<InputEvent> input_events_from_sdl(const SDL_Event& event,
                                              const CanvasMapping& mapping) {
  std::vector<InputEvent> out;
  float scale = mapping.scale > 0.0f ? mapping.scale : 1.0f;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button = mouse_button_of(event.button.button);
      if (button == 0) break;
      MouseButtonEvent e;
      e.button = button;
      e.pressed = event.type == SDL_MOUSEBUTTONDOWN;
      // Only the second press of a series counts; a third quick click has clicks == 3.
      e.double_click = e.pressed && event.button.clicks == 2;
      e.from_touch = event.button.which == SDL_TOUCH_MOUSEID;
      e.position =
          mapping.to_canvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      out.emplace_back(e);
      break;
    }
    case SDL_MOUSEMOTION: {
      MouseMotionEvent e;
      e.position =
          mapping.to_canvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      // A movement is a difference of two positions, so the offset cancels out and only the scale
      // applies.
      e.relative = {static_cast<float>(event.motion.xrel) / scale,
                    static_cast<float>(event.motion.yrel) / scale};
      e.button_mask = button_mask_of(event.motion.state);
      e.from_touch = event.motion.which == SDL_TOUCH_MOUSEID;
      out.emplace_back(e);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.y == 0) break;
      // A flipped wheel reports the opposite sign. Only the sign is used after this: a turn of 3
      // still gives one press and one release.
      int y = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      MouseButtonEvent e;
      e.button = y > 0 ? MOUSE_BUTTON_WHEEL_UP : MOUSE_BUTTON_WHEEL_DOWN;
      e.from_touch = event.wheel.which == SDL_TOUCH_MOUSEID;
      e.position = mapping.to_canvas(static_cast<float>(event.wheel.mouseX),
                                     static_cast<float>(event.wheel.mouseY));
      e.pressed = true;
      out.emplace_back(e);
      // The list already holds its own copy of the press, so changing e here affects only the
      // release.
      e.pressed = false;
      out.emplace_back(e);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      TouchEvent e = touch_of(event.tfinger, mapping);
      e.pressed = event.type == SDL_FINGERDOWN;
      out.emplace_back(e);
      break;
    }
    case SDL_FINGERMOTION: {
      TouchEvent e = touch_of(event.tfinger, mapping);
      e.pressed = true;
      e.drag = true;
      // dx is a fraction of the window: 0.1 of 1920 pixels at scale 0.5 is 384 canvas units.
      e.relative = {event.tfinger.dx * mapping.window_width / scale,
                    event.tfinger.dy * mapping.window_height / scale};
      out.emplace_back(e);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyEvent e;
      e.keycode = event.key.keysym.sym;
      e.pressed = event.type == SDL_KEYDOWN;
      e.echo = event.key.repeat != 0;
      e.modifiers = event.key.keysym.mod;
      out.emplace_back(e);
      break;
    }
    case SDL_TEXTINPUT:
      out.emplace_back(TextEvent{event.text.text});
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      GamepadButtonEvent e;
      e.device = event.cbutton.which;
      e.button = event.cbutton.button;
      e.pressed = event.type == SDL_CONTROLLERBUTTONDOWN;
      out.emplace_back(e);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      GamepadAxisEvent e;
      e.device = event.caxis.which;
      e.axis = event.caxis.axis;
      // SDL's range is -32768 to 32767, so the lowest value would fall just below -1 without the
      // clamp.
      e.value = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
      out.emplace_back(e);
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace engine
