/*
 * Passes the run's profile calls on to the PlayerProfile held by reference. Nothing is cached
 * here, so what one call changes in the profile is there for the next call to read.
 */
#include "rules/run/run_profile_link.h"

#include "rules/profile/player_profile.h"

std::vector<std::string> RunProfileLink::type_unlocks() const {
  return profile_.type_unlock_keys();
}
bool RunProfileLink::type_unlocked(const std::string& type_key) const {
  return profile_.type_unlocked(type_key);
}
void RunProfileLink::type_unlock(const std::string& type_key) {
  profile_.type_unlock(type_key);
}
bool RunProfileLink::card_unlock_check(const std::string& card_key) const {
  return profile_.card_unlock_check(card_key);
}
bool RunProfileLink::hat_unlock_check(const std::string& hat_key) const {
  return profile_.hat_unlock_check(hat_key);
}

// Builds a new list in the profile's own order; later changes to the profile do not reach a list
// already returned.
std::vector<std::pair<std::string, int>> RunProfileLink::cat_unlocks() const {
  std::vector<std::pair<std::string, int>> cats;
  for (const auto& [key, difficulty] : profile_.cat_unlocks) cats.emplace_back(key, difficulty);
  return cats;
}
// Replaces the stored difficulty even with a lower one: with 3 stored, setting 1 leaves 1. Keeping
// the highest is up to the caller.
void RunProfileLink::cat_unlock_set(const std::string& cat_key, int difficulty) {
  profile_.cat_unlocks[cat_key] = difficulty;
}

void RunProfileLink::stat_add(const std::string& stat_key, const std::string& cat_key,
                              std::int64_t value) {
  profile_.stat_add(stat_key, cat_key, value);
}
void RunProfileLink::discovery_set(const std::string& key) {
  profile_.discovery_set(key);
}
void RunProfileLink::discovery_win(const std::string& key) {
  profile_.discovery_win(key);
}
void RunProfileLink::condition_unlock_event(UnlockEvent event) {
  profile_.condition_unlock_event(event);
}
