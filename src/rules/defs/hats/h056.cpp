// Smouldering Top Hat: after each deal, every board card with a payout of 2 or less is ignited for
// 2 turns.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class SmoulderingTopHat : public HatData {
 public:
  SmoulderingTopHat() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    unlock = Unlock::CONDITION;
    keywords = {"k_ignite"};
    lower_pos = {4, 90};
    upper_pos = {-4, -60};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SmoulderingTopHat>("h056");

}  // namespace
