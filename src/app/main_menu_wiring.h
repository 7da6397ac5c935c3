// The main menu and the run screen from a context: the screens they lead to, made on demand
// by the factories of screen_services.h, each switched in by the transition. The way back
// from every screen builds a new main menu through the same wiring.
//
//   stage.screens().add_child(main_menu_make(app, rooms));
#pragma once

#include <memory>

#include "screens/game/game_services.h"
#include "screens/main_menu/main_menu_services.h"
#include "screens/rooms/run_rooms.h"

namespace engine {
class Node;
}
class AppContext;

// `rooms` are the run's match room and shop makers (empty ones: the run screen stays).
MainMenuServices main_menu_services(AppContext& app, const RunRoomMakers& rooms);
std::unique_ptr<engine::Node> main_menu_make(AppContext& app, const RunRoomMakers& rooms);
// Whether `screen` is a main menu that takes input: in the tree and ready, its New game button
// shown, enabled, and reached by the pointer or holding the focus. False for anything else.
bool main_menu_takes_input(const engine::Node* screen);
GameServices game_services(AppContext& app, const RunRoomMakers& rooms);
std::unique_ptr<engine::Node> game_make(AppContext& app, const RunRoomMakers& rooms);
