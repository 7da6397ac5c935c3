// What the run screen needs from the game. The match room, the shop and the main menu do
// not belong to it: the caller hands in how to make them.
//
//   GameServices services = game_services(app, rooms, main_menu_make);  // the wiring's
//   transition.start(std::make_unique<Game>(stage, std::move(services)));
#pragma once

#include <functional>
#include <memory>

#include "screens/hat_select/hat_select.h"
#include "screens/pause/pause_menu.h"
#include "screens/rooms/run_rooms.h"
#include "views/hat_stack/hat_stack.h"

namespace engine {
class AudioServer;
class Node;
}  // namespace engine
class Analytics;
class InputExt;
class Platform;
class PlayerRun;
class PlayerSettings;
class Transition;

// Everything given must outlive the screen.
struct GameServices {
  engine::AudioServer* audio = nullptr;
  InputExt* input_ext = nullptr;
  PlayerRun* run = nullptr;
  PlayerSettings* settings = nullptr;  // the deck hint's tutorial
  Platform* platform = nullptr;        // the rich presence
  Analytics* analytics = nullptr;      // the hat room's event; none: nothing is sent
  Transition* transition = nullptr;    // the way back to the main menu
  HatServices hats;
  CardServices cards;
  std::function<HatStackServices()> hat_stack;
  std::function<PauseMenuServices()> pause_menu;
  std::function<void()> feedback_open;  // the pause menu's feedback button
  // The two rooms the screen does not own; an empty one is logged and the run stays.
  RunRoomMakers rooms;
  std::function<std::unique_ptr<engine::Node>()> main_menu_make;
  bool editor = false;  // R rebuilds the current room
};
