// Money Chef Hat: after each deal, the cards of one random edge of the board get +1 payout.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class MoneyChefHat : public HatData {
 public:
  MoneyChefHat() {
    lower_pos = {0, 90};
    upper_pos = {-4, -80};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MoneyChefHat>("h096");

}  // namespace
