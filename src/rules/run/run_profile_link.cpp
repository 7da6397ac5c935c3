// The link from the run to the game's profile.
#include "app/app.h"
#include "rules/profile/player_profile.h"
#include "rules/run/run_profile.h"

namespace {

class PlayerProfileLink : public RunProfile {
 public:
  std::vector<std::string> type_unlocks() const override {
    return player_profile().type_unlock_keys();
  }
  bool type_unlocked(const std::string& type_key) const override {
    return player_profile().type_unlocked(type_key);
  }
  void type_unlock(const std::string& type_key) override { player_profile().type_unlock(type_key); }
  bool card_unlock_check(const std::string& card_key) const override {
    return player_profile().card_unlock_check(card_key);
  }
  bool hat_unlock_check(const std::string& hat_key) const override {
    return player_profile().hat_unlock_check(hat_key);
  }
  std::vector<std::pair<std::string, int>> cat_unlocks() const override {
    std::vector<std::pair<std::string, int>> cats;
    for (const auto& [key, difficulty] : player_profile().cat_unlocks) {
      cats.emplace_back(key, difficulty);
    }
    return cats;
  }
  void cat_unlock_set(const std::string& cat_key, int difficulty) override {
    player_profile().cat_unlocks[cat_key] = difficulty;
  }
  void stat_add(const std::string& stat_key, const std::string& cat_key,
                std::int64_t value) override {
    player_profile().stat_add(stat_key, cat_key, value);
  }
  void discovery_set(const std::string& key) override { player_profile().discovery_set(key); }
  void discovery_win(const std::string& key) override { player_profile().discovery_win(key); }
  void condition_unlock_event(UnlockEvent event) override {
    player_profile().condition_unlock_event(event);
  }
};

}  // namespace

RunProfile& profile_link() {
  static PlayerProfileLink link;
  return link;
}
