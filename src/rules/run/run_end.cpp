// The end of a run, settled in the profile: a win raises unlocks and counts what the run
// held; a loss deletes the run file for good.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/run/player_run.h"
#include "rules/run/run_profile.h"

namespace {

// Four cards of a type in a won run's deck unlock the next type.
constexpr int kTypeUnlockCards = 4;

int deck_count_type(const CardList& deck, const std::string& type) {
  return static_cast<int>(std::count_if(deck.begin(), deck.end(), [&](const CardDataPtr& card) {
    return std::find(card->types.begin(), card->types.end(), type) != card->types.end();
  }));
}

// N is the run's difficulty + 1, raised to the highest difficulty any cat holds; the run's
// cat gets N, and every other cat above 0 and below N is raised to it.
void difficulty_unlocks_raise(RunProfile& profile, const std::string& cat_key, int difficulty) {
  const auto cat_unlocks = profile.cat_unlocks();
  int unlocked = difficulty + 1;
  for (const auto& [key, value] : cat_unlocks) unlocked = std::max(unlocked, value);
  profile.cat_unlock_set(cat_key, unlocked);
  for (const auto& [key, value] : cat_unlocks) {
    if (key != cat_key && value > 0 && value < unlocked) profile.cat_unlock_set(key, unlocked);
  }
}

// Every key the run held (cards, their paints, hats), each once, in the order first met.
std::vector<std::string> run_keys_held(const CardList& deck, const HatList& hats) {
  std::vector<std::string> keys;
  std::set<std::string> seen;
  auto add = [&](const std::string& key) {
    if (seen.insert(key).second) keys.push_back(key);
  };
  for (const auto& card : deck) {
    add(card->key);
    if (card->paint) add(card->paint->key);
  }
  for (const auto& hat : hats) add(hat->key);
  return keys;
}

}  // namespace

void PlayerRun::run_win() {
  RunProfile& player_profile = profile();
  const std::string cat_key = cat ? cat->key : "";

  difficulty_unlocks_raise(player_profile, cat_key, difficulty);
  player_profile.stat_add("wins", cat_key, 1);
  player_profile.condition_unlock_event(UnlockEvent::RUN_WIN);

  if (deck_count_type(deck, "t_shiny") >= kTypeUnlockCards &&
      !player_profile.type_unlocked("t_charm")) {
    player_profile.type_unlock("t_charm");
  }
  if (deck_count_type(deck, "t_tool") >= kTypeUnlockCards &&
      !player_profile.type_unlocked("t_furniture")) {
    player_profile.type_unlock("t_furniture");
  }

  for (const auto& key : run_keys_held(deck, hats)) player_profile.discovery_win(key);
  analytics_send(true);
}

void PlayerRun::run_lose() {
  // From here on nothing writes the run again, not even a deferred save queued earlier in
  // this frame: the file deleted below must not come back. `loaded` stays set.
  lost_ = true;
  saving = false;
  profile().condition_unlock_event(UnlockEvent::RUN_LOSE);
  analytics_send(false);
  game_delete();
}
