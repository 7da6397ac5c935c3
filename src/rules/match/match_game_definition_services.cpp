// Services of the match room that only some definitions ask for: a sound that fades in, and
// the profile's statistics that a card keeps.
#include <string>

#include "rules/content/cat_data.h"
#include "rules/match/match_game.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"

void MatchGame::sound_fade_in(const std::string& name, double seconds) {
  looks_.sound_fade_in(name, seconds);
}

void MatchGame::stat_add(const std::string& stat_key, Money value) {
  const PlayerRun& player_run = run();
  services_.profile->stat_add(stat_key, player_run.cat ? player_run.cat->key : "", value);
}
