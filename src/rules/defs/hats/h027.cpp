// Streak helmet: each step the bar multiplier rises collects 5 coins.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class StreakHelmet : public HatData {
 public:
  StreakHelmet() {
    lower_pos = {8, 96};
    upper_pos = {-3, -10};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<StreakHelmet>("h027");

}  // namespace
