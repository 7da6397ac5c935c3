/*
 * Answers the content model from the live run, testing `loaded` on each read of run state, so that
 * fields left over from an earlier run do not show through. The two writers at the end pass their
 * change on without that test.
 */
#include "rules/run/content_run_link.h"

#include <algorithm>

#include "rules/run/player_run.h"
#include "rules/run/run_profile.h"

bool ContentRunLink::loaded() const {
  return run_.loaded;
}

// While no run is loaded, the answers are those of no run.
const CatData* ContentRunLink::cat() const {
  return run_.loaded ? run_.cat : nullptr;
}
int ContentRunLink::difficulty() const {
  return run_.loaded ? run_.difficulty : 0;
}
int ContentRunLink::level() const {
  return run_.loaded ? run_.level : 0;
}
int ContentRunLink::cards_per_match() const {
  return run_.loaded ? run_.cards_per_match : 2;
}

// Returned by reference, so the empty list is static and outlives the call.
const CardList& ContentRunLink::deck_cards() const {
  static const CardList none;
  return run_.loaded ? run_.deck : none;
}

bool ContentRunLink::card_unlocked(const std::string& key) const {
  return run_.loaded && std::find(run_.card_unlocks.begin(), run_.card_unlocks.end(), key) !=
                            run_.card_unlocks.end();
}

// The profile stands whether a run is loaded or not.
std::vector<std::string> ContentRunLink::profile_type_unlocks() const {
  return run_.profile().type_unlocks();
}

// Goes through the run's own `card_add`, so the signal and the hooks run as well.
void ContentRunLink::card_add(std::shared_ptr<CardData> card) {
  run_.card_add(std::move(card));
}

void ContentRunLink::turns_add(int turns) {
  run_.turns += turns;
}
