// What the cat selection needs from the game. The run screen and the main menu do not belong to
// this screen: the caller hands in how to make them.
//
//   auto services = cat_select_services([&] { return std::make_unique<RunScreen>(stage); },
//                                       [&] { return std::make_unique<MainMenu>(stage); });
//   transition().start(std::make_unique<CatSelect>(stage, services));
#pragma once

#include <functional>
#include <memory>

#include "screens/cat_select/cat_run_start.h"

namespace engine {
class AudioServer;
}
class GameData;
class InputExt;
class PlayerProfile;
class PlayerRun;
class Transition;
struct HatStackServices;

// Everything given must outlive the screen.
struct CatSelectServices {
  const GameData* game_data = nullptr;
  const PlayerProfile* profile = nullptr;
  PlayerRun* run = nullptr;
  Transition* transition = nullptr;
  InputExt* input_ext = nullptr;
  engine::AudioServer* audio = nullptr;
  // The services of each page's hat stack.
  std::function<HatStackServices()> hat_stack;
  ScreenMake game_make;       // a new run screen, where New game leads
  ScreenMake main_menu_make;  // a new main menu, where the way back leads
};

// The current context's services (it must have a stage).
CatSelectServices cat_select_services(ScreenMake game_make, ScreenMake main_menu_make);
