/*
 * Answers questions about the current run by reading run_ afresh at each call. The getters check
 * run_.loaded first, so leftover values of an unloaded run do not show through.
 */
#include "run/run_services_link.h"

#include <algorithm>

#include "player_run.h"

bool RunServicesLink::loaded() const {
  return run_.loaded;
}

// While no run is loaded, the answers are those of no run.
const CatData* RunServicesLink::cat() const {
  return run_.loaded ? run_.cat : nullptr;
}
int RunServicesLink::difficulty() const {
  return run_.loaded ? run_.difficulty : 0;
}
int RunServicesLink::level() const {
  return run_.loaded ? run_.level : 0;
}
// The fallback is 2 rather than the 0 of the getters above.
int RunServicesLink::cards_per_match() const {
  return run_.loaded ? run_.cards_per_match : 2;
}

bool RunServicesLink::card_unlocked(const std::string& key) const {
  return run_.loaded && std::find(run_.card_unlocks.begin(), run_.card_unlocks.end(), key) !=
                            run_.card_unlocks.end();
}

void RunServicesLink::card_add(std::shared_ptr<CardData> card) {
  run_.card_add(std::move(card));
}
