// RunProfileLink: the run's view of the player's profile (RunProfile), answered by the real
// PlayerProfile, which must outlive it. The application context hands one to the run.
#pragma once

#include "rules/run/run_profile.h"

class PlayerProfile;

class RunProfileLink : public RunProfile {
 public:
  explicit RunProfileLink(PlayerProfile& profile) : profile_(profile) {}

  std::vector<std::string> type_unlocks() const override;
  bool type_unlocked(const std::string& type_key) const override;
  void type_unlock(const std::string& type_key) override;
  bool card_unlock_check(const std::string& card_key) const override;
  bool hat_unlock_check(const std::string& hat_key) const override;
  std::vector<std::pair<std::string, int>> cat_unlocks() const override;
  void cat_unlock_set(const std::string& cat_key, int difficulty) override;
  void stat_add(const std::string& stat_key, const std::string& cat_key,
                std::int64_t value) override;
  void discovery_set(const std::string& key) override;
  void discovery_win(const std::string& key) override;
  void condition_unlock_event(UnlockEvent event) override;

 private:
  PlayerProfile& profile_;
};
