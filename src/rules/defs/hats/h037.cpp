// Sweeper's helmet: every card removal bought in the shop adds +1 to the multiplier of each round's
// first match, for the rest of the run.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class SweepersHelmet : public HatData {
 public:
  SweepersHelmet() {
    rarity = Rarity::RARE;
    lower_pos = {0, 84};
    upper_pos = {0, -20};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SweepersHelmet>("h037");

}  // namespace
