/*
 * Feeds hand-filled SDL events to input_events_from_sdl and checks the engine events that come
 * back. One SDL event may give none, one or two of them, so the result is a list. Pointer
 * positions go from window pixels to canvas units through a CanvasMapping, which takes off the
 * offset and then divides by the scale; movements are scaled but not shifted.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace engine {
namespace {

// A 1280 x 720 window showing the 1080 px canvas at 2/3, with 10 px bars left and right.
CanvasMapping letterboxed() {
  // The values are the scale, the offset of the canvas in the window and the window size. A point
  // at 650,360 becomes (650 - 10) * 1.5 = 960 and 360 * 1.5 = 540.
  return {2.0f / 3.0f, 10.0f, 0.0f, 1280.0f, 720.0f};
}

SDL_Event mouse_button(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1) {
  // The event is a union, so it is zeroed first and then only the fields a test needs are filled.
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.clicks = clicks;
  return e;
}

TEST(SdlInput, MouseButtonsAndMotionLandInCanvasCoordinates) {
  struct Case {
    Uint8 sdl_button;
    int button;
  };
  for (const Case& c :
       {Case{SDL_BUTTON_LEFT, MOUSE_BUTTON_LEFT}, Case{SDL_BUTTON_RIGHT, MOUSE_BUTTON_RIGHT},
        Case{SDL_BUTTON_MIDDLE, MOUSE_BUTTON_MIDDLE}}) {
    auto events = input_events_from_sdl(mouse_button(SDL_MOUSEBUTTONDOWN, c.sdl_button, 650, 360),
                                        letterboxed());
    ASSERT_EQ(events.size(), 1u);
    auto* e = events[0].get_if<MouseButtonEvent>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->button, c.button);
    EXPECT_TRUE(e->pressed);
    EXPECT_FLOAT_EQ(e->position.x, 960);
    EXPECT_FLOAT_EQ(e->position.y, 540);
  }
  // Window x 10 is where the left bar ends, so it must land exactly on canvas x 0.
  auto up =
      input_events_from_sdl(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 0), letterboxed());
  ASSERT_EQ(up.size(), 1u);
  EXPECT_FALSE(up[0].is_pressed());
  EXPECT_EQ(up[0].position(), (PointerPosition{0, 0}));
  // The click count from SDL is what makes a press a double click.
  auto twice = input_events_from_sdl(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0, 2),
                                     letterboxed());
  EXPECT_TRUE(twice[0].get_if<MouseButtonEvent>()->double_click);
  // The extra side button has no engine event, so the list is empty.
  EXPECT_TRUE(
      input_events_from_sdl(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0), letterboxed())
          .empty());

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 110;
  motion.motion.y = 20;
  motion.motion.xrel = 4;
  motion.motion.yrel = -2;
  motion.motion.state = SDL_BUTTON_LMASK;
  // The position loses the 10 px bar, (110 - 10) * 1.5 = 150, but the movement is only scaled: 4 *
  // 1.5 = 6 and -2 * 1.5 = -3.
  auto moved = input_events_from_sdl(motion, letterboxed());
  ASSERT_EQ(moved.size(), 1u);
  auto* m = moved[0].get_if<MouseMotionEvent>();
  EXPECT_FLOAT_EQ(m->position.x, 150);
  EXPECT_FLOAT_EQ(m->position.y, 30);
  EXPECT_FLOAT_EQ(m->relative.x, 6);
  EXPECT_FLOAT_EQ(m->relative.y, -3);
  EXPECT_EQ(m->button_mask, 1u);
  // Motion is never a press, even with the left button held as it is here.
  EXPECT_FALSE(moved[0].is_pressed());
}

TEST(SdlInput, TheMappingComesFromTheCanvasTransform) {
  Transform2D canvas_to_window({2.0f / 3.0f, 0}, {0, 2.0f / 3.0f}, {10, 0});
  // The scale and offset are read from the transform. The window size is passed beside it, because
  // touches need it to become pixels.
  CanvasMapping mapping = canvas_mapping_from(canvas_to_window, {1280, 720});
  EXPECT_EQ(mapping.to_canvas(650, 360), (PointerPosition{960, 540}));
  EXPECT_FLOAT_EQ(mapping.window_height, 720);
}

TEST(SdlInput, AWheelTurnIsAPressAndARelease) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;
  wheel.wheel.mouseX = 10;
  wheel.wheel.mouseY = 6;
  // A wheel has no state to hold, so the release follows its press in the same list and nothing
  // stays pressed. The negative turn means down, and height 6 becomes 6 * 1.5 = 9.
  auto events = input_events_from_sdl(wheel, letterboxed());
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].get_if<MouseButtonEvent>()->button, MOUSE_BUTTON_WHEEL_DOWN);
  EXPECT_TRUE(events[0].is_pressed());
  EXPECT_FALSE(events[1].is_pressed());
  EXPECT_FLOAT_EQ(events[1].position()->y, 9);
}

TEST(SdlInput, TouchesAreFractionsOfTheWindow) {
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.fingerId = 3;
  down.tfinger.x = 0.5f;
  down.tfinger.y = 0.5f;
  auto events = input_events_from_sdl(down, letterboxed());
  ASSERT_EQ(events.size(), 1u);
  auto* touch = events[0].get_if<TouchEvent>();
  EXPECT_EQ(touch->finger, 3);
  EXPECT_TRUE(events[0].is_pressed());
  EXPECT_FLOAT_EQ(touch->position.x, 945);  // (640 - 10) * 1.5
  EXPECT_FLOAT_EQ(touch->position.y, 540);

  SDL_Event drag = down;
  drag.type = SDL_FINGERMOTION;
  drag.tfinger.dx = 0.01f;
  // The movement is a fraction of the window as well: 0.01 * 1280 = 12.8 px, times 1.5 gives 19.2.
  // The check allows a small error because these floats are not exact.
  auto dragged = input_events_from_sdl(drag, letterboxed());
  auto* d = dragged[0].get_if<TouchEvent>();
  EXPECT_TRUE(d->drag);
  EXPECT_FALSE(dragged[0].is_pressed());  // a drag is no new press
  EXPECT_NEAR(d->relative.x, 19.2f, 1e-3);
}

TEST(SdlInput, KeysAndGamepads) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  // A repeated key still counts as pressed, and the echo mark is what tells it from the first
  // press.
  key.key.repeat = 1;
  auto keys = input_events_from_sdl(key, letterboxed());
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].get_if<KeyEvent>()->keycode, KEY_ESCAPE);
  EXPECT_TRUE(keys[0].is_pressed());
  EXPECT_TRUE(keys[0].is_echo());

  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // SDL keeps typed text in a fixed array inside the event, so the copy is bounded by its size and
  // always ends with a zero.
  std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", "é猫");
  auto texts = input_events_from_sdl(typed, letterboxed());
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].get_if<TextEvent>()->text, "é猫");
  EXPECT_FALSE(texts[0].is_pressed());

  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONUP;
  button.cbutton.which = 2;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
  auto buttons = input_events_from_sdl(button, letterboxed());
  auto* b = buttons[0].get_if<GamepadButtonEvent>();
  EXPECT_EQ(b->device, 2);
  EXPECT_EQ(b->button, GAMEPAD_DPAD_LEFT);
  EXPECT_FALSE(b->pressed);

  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  // The lowest 16-bit value must give exactly -1. Dividing it by 32767 alone would go slightly
  // past that.
  axis.caxis.value = -32768;
  auto axes = input_events_from_sdl(axis, letterboxed());
  EXPECT_EQ(axes[0].get_if<GamepadAxisEvent>()->axis, GAMEPAD_AXIS_TRIGGER_RIGHT);
  EXPECT_FLOAT_EQ(axes[0].get_if<GamepadAxisEvent>()->value, -1.0f);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(input_events_from_sdl(quit, letterboxed()).empty());
}

TEST(InputEventMove, PointerEventsTakeAControlsCoordinates) {
  InputEvent motion(MouseMotionEvent{{100, 50}, {4, 2}, 0, false});
  // The original is marked as handled to show that a moved copy starts out unhandled.
  motion.set_handled();
  InputEvent local = motion.with_pointer({20, 20}, {2, 1});
  EXPECT_EQ(local.position(), (PointerPosition{20, 20}));
  EXPECT_EQ(local.get_if<MouseMotionEvent>()->relative, (PointerPosition{2, 1}));
  EXPECT_FALSE(local.is_handled());
  InputEvent key(KeyEvent{KEY_R, true, false, 0});
  // An event without a position does not gain one by being moved.
  EXPECT_FALSE(key.with_pointer({5, 5}, {}).position().has_value());
}

}  // namespace
}  // namespace engine
