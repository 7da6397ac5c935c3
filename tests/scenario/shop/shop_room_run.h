// The run the shop room's tests visit the shop in: the orange cat's at level 3 with 200 cat
// snacks and a fixed seed, the shop's tutorials already seen.
#pragma once

#include "app/app.h"
#include "rules/run/player_run.h"
#include "rules/settings/player_settings.h"

inline void shop_room_run_set(AppContext& app) {
  PlayerRun& run = app.player_run();
  run.game_new("orange");
  run.cat_snacks = 200;
  run.level = 3;
  run.rng.set_seed(5);
  app.player_settings().tutorials["shop"] = true;
  app.player_settings().tutorials["booster_dismiss"] = true;
}
