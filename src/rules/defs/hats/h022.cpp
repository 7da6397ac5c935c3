// Tycoon Top Hat: cards taken from a booster pack get +1 payout for each hat on the stack.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class TycoonTopHat : public HatData {
 public:
  TycoonTopHat() {
    rarity = Rarity::RARE;
    lower_pos = {0, 120};
    upper_pos = {-4, -64};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<TycoonTopHat>("h022");

}  // namespace
