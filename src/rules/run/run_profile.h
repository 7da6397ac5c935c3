// RunProfile: what the run reads and changes in the player's profile.
//
// A run takes its unlocks from the profile when it starts, books its statistics and
// discoveries there while it goes on, and settles its end there. Every such call goes
// through this one interface, so the run's rules read in the profile's own terms. The run is
// made with the link to the game's profile (RunProfileLink), and tests put a stand-in in its
// place (PlayerRun::profile_set, or the run's services).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules/content/content_enums.h"

class RunProfile {
 public:
  virtual ~RunProfile() = default;

  // --- Card types ---
  // The unlocked card types, in the profile's order.
  virtual std::vector<std::string> type_unlocks() const = 0;
  virtual bool type_unlocked(const std::string& type_key) const = 0;
  // Unlocks a type and queues its notification; callers test first.
  virtual void type_unlock(const std::string& type_key) = 0;

  // --- Definitions available to a new run ---
  virtual bool card_unlock_check(const std::string& card_key) const = 0;
  virtual bool hat_unlock_check(const std::string& hat_key) const = 0;

  // --- Cats: each unlocked cat with the highest difficulty unlocked for it ---
  virtual std::vector<std::pair<std::string, int>> cat_unlocks() const = 0;
  virtual void cat_unlock_set(const std::string& cat_key, int difficulty) = 0;

  // --- Statistics, discovery and unlock events ---
  // Adds to the statistic in "TOTAL" and in the cat's bucket.
  virtual void stat_add(const std::string& stat_key, const std::string& cat_key,
                        std::int64_t value) = 0;
  virtual void discovery_set(const std::string& key) = 0;
  virtual void discovery_win(const std::string& key) = 0;
  // Raised with no match room and no shop.
  virtual void condition_unlock_event(UnlockEvent event) = 0;
};
