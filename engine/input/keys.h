// Names of keys, mouse buttons and gamepad buttons and axes, so that the game reads
// `KEY_ESCAPE` and `GAMEPAD_A` instead of device numbers. Key codes are SDL's key codes
// (what a key types under the current layout); gamepad buttons are numbered by position.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>

namespace engine {

using Keycode = std::int32_t;

// Keys the game and the interface actions use
inline constexpr Keycode KEY_ESCAPE = SDLK_ESCAPE;
inline constexpr Keycode KEY_ENTER = SDLK_RETURN;
inline constexpr Keycode KEY_KP_ENTER = SDLK_KP_ENTER;
inline constexpr Keycode KEY_SPACE = SDLK_SPACE;
inline constexpr Keycode KEY_UP = SDLK_UP;
inline constexpr Keycode KEY_DOWN = SDLK_DOWN;
inline constexpr Keycode KEY_LEFT = SDLK_LEFT;
inline constexpr Keycode KEY_RIGHT = SDLK_RIGHT;
inline constexpr Keycode KEY_F7 = SDLK_F7;
inline constexpr Keycode KEY_0 = SDLK_0;
inline constexpr Keycode KEY_7 = SDLK_7;
inline constexpr Keycode KEY_8 = SDLK_8;
inline constexpr Keycode KEY_R = SDLK_r;
inline constexpr Keycode KEY_AC_BACK = SDLK_AC_BACK;  // a phone's back request

// Mouse buttons
inline constexpr int MOUSE_BUTTON_LEFT = 1;
inline constexpr int MOUSE_BUTTON_RIGHT = 2;
inline constexpr int MOUSE_BUTTON_MIDDLE = 3;
inline constexpr int MOUSE_BUTTON_WHEEL_UP = 4;
inline constexpr int MOUSE_BUTTON_WHEEL_DOWN = 5;

// Gamepad buttons by position: A is the bottom face button, B the right one
inline constexpr int GAMEPAD_A = 0;
inline constexpr int GAMEPAD_B = 1;
inline constexpr int GAMEPAD_X = 2;
inline constexpr int GAMEPAD_Y = 3;
inline constexpr int GAMEPAD_BACK = 4;
inline constexpr int GAMEPAD_GUIDE = 5;
inline constexpr int GAMEPAD_START = 6;
inline constexpr int GAMEPAD_LEFT_STICK = 7;
inline constexpr int GAMEPAD_RIGHT_STICK = 8;
inline constexpr int GAMEPAD_LEFT_SHOULDER = 9;
inline constexpr int GAMEPAD_RIGHT_SHOULDER = 10;
inline constexpr int GAMEPAD_DPAD_UP = 11;
inline constexpr int GAMEPAD_DPAD_DOWN = 12;
inline constexpr int GAMEPAD_DPAD_LEFT = 13;
inline constexpr int GAMEPAD_DPAD_RIGHT = 14;

// Gamepad axes, each -1..1 (triggers 0..1)
inline constexpr int GAMEPAD_AXIS_LEFT_X = 0;
inline constexpr int GAMEPAD_AXIS_LEFT_Y = 1;
inline constexpr int GAMEPAD_AXIS_RIGHT_X = 2;
inline constexpr int GAMEPAD_AXIS_RIGHT_Y = 3;
inline constexpr int GAMEPAD_AXIS_TRIGGER_LEFT = 4;
inline constexpr int GAMEPAD_AXIS_TRIGGER_RIGHT = 5;

}  // namespace engine
