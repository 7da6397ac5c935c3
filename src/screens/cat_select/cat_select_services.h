// What the cat selection needs from the game. The run screen and the main menu do not belong to
// this screen: the caller hands in how to make them.
//
//   CatSelectServices services = ...;  // the wiring's cat_select_services(...)
//   transition.start(std::make_unique<CatSelect>(stage, std::move(services)));
#pragma once

#include <functional>
#include <memory>

#include "screens/cat_select/cat_run_start.h"
#include "views/cards/card.h"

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
  CardServices cards;  // each page's card views'
  // The services of each page's hat stack.
  std::function<HatStackServices()> hat_stack;
  ScreenMake game_make;       // a new run screen, where New game leads
  ScreenMake main_menu_make;  // a new main menu, where the way back leads
};
