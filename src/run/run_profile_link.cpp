// The link from the run to the game's profile.
#include "run/run_profile.h"

namespace {

// Until the profile service joins the application, the run books into no profile: nothing
// is unlocked and nothing is recorded.
class NoProfile : public RunProfile {
 public:
  std::vector<std::string> type_unlocks() const override { return {}; }
  bool type_unlocked(const std::string&) const override { return false; }
  void type_unlock(const std::string&) override {}
  bool card_unlock_check(const std::string&) const override { return false; }
  bool hat_unlock_check(const std::string&) const override { return false; }
  std::vector<std::pair<std::string, int>> cat_unlocks() const override { return {}; }
  void cat_unlock_set(const std::string&, int) override {}
  void stat_add(const std::string&, const std::string&, std::int64_t) override {}
  void discovery_set(const std::string&) override {}
  void discovery_win(const std::string&) override {}
  void condition_unlock_event(UnlockEvent) override {}
};

}  // namespace

RunProfile& profile_link() {
  static NoProfile no_profile;
  return no_profile;
}
