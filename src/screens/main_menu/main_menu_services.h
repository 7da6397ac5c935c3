// What the main menu needs from the game. The screens it leads to do not belong to it: the
// caller hands in how to make each one, and the menu switches to it through the transition.
//
//   MainMenuServices services = main_menu_services(app);  // the wiring's
//   transition.start(std::make_unique<MainMenu>(stage, std::move(services)));
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "views/hat_stack/hat_stack.h"

namespace engine {
class AudioServer;
class Node;
}  // namespace engine
class GameData;
class InputExt;
class Platform;
class PlayerProfile;
class PlayerRun;
class PlayerSettings;
class Transition;

using MainMenuScreenMake = std::function<std::unique_ptr<engine::Node>()>;

// Everything given must outlive the screen; a screen maker left empty leads nowhere.
struct MainMenuServices {
  PlayerRun* run = nullptr;
  PlayerProfile* profile = nullptr;
  PlayerSettings* settings = nullptr;
  const GameData* game_data = nullptr;
  Platform* platform = nullptr;  // mobile and web builds hide Quit; the community page
  Transition* transition = nullptr;
  InputExt* input_ext = nullptr;
  engine::AudioServer* audio = nullptr;
  std::function<HatStackServices()> hat_stack;  // the decorative stack's
  // Where the buttons lead.
  MainMenuScreenMake game_make;        // Continue, after a run was loaded
  MainMenuScreenMake cat_select_make;  // New game
  MainMenuScreenMake codex_make;
  MainMenuScreenMake settings_make;
  MainMenuScreenMake main_menu_make;  // the R key of editor builds
  // The waiting unlocks' screen, added over the menu.
  std::function<std::unique_ptr<engine::Node>()> notification_make;
  std::function<void()> quit;                            // closes the game
  std::function<bool(const std::string& url)> url_open;  // the system's browser
  // Build values.
  std::string version_text;
  std::string store_url;  // the store page; empty: the button opens nothing
  bool demo = false;
  bool editor = false;
};
