/*
 * Begins the run before game_make() builds the run screen; with an empty game_make the run and
 * sound still start, without a transition.
 */
#include "screens/cat_select/cat_run_start.h"

#include "engine/audio/audio_player.h"
#include "engine/scene/node.h"
#include "rules/run/player_run.h"
#include "screens/transition/transition.h"

void cat_run_start(PlayerRun& run, Transition& transition, const ScreenMake& game_make,
                   const std::string& cat_key, int difficulty) {
  run.game_new(cat_key, difficulty);
  transition.sound_new_game().play();
  if (game_make) transition.start(game_make());
}
