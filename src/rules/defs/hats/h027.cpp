// Streak helmet: each step the bar multiplier rises collects 5 coins.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/hat_coins.h"

namespace {

// Turns a rise of the streak into separate collects of 5 coins, keeping no state.
class StreakHelmet : public HatData {
 public:
  StreakHelmet() {
    lower_pos = {8, 96};
    upper_pos = {-3, -10};
  }

  bool on_streak_add(int old_streak, int add, MatchGame& game) override {
    // add is the level reached, not the size of the rise: from 2 to 4 the loop runs for 2 and 3,
    // so 10 coins.
    for (int step = old_streak; step < add; ++step) hat_money_collect(*this, game, 5);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<StreakHelmet>("h027");

}  // namespace
