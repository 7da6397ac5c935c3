// Starting a new run from the cat selection: the run begins for the cat at the difficulty,
// the new-game sound plays, and the screens fade over to a new run screen.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
}
class PlayerRun;
class Transition;

using ScreenMake = std::function<std::unique_ptr<engine::Node>()>;

void cat_run_start(PlayerRun& run, Transition& transition, const ScreenMake& game_make,
                   const std::string& cat_key, int difficulty);
