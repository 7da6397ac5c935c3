// Banker Top Hat: when a round that matched 8 different cards or more ends, every matched card gets
// +1 payout.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class BankerTopHat : public HatData {
 public:
  BankerTopHat() {
    unlock = Unlock::CONDITION;
    lower_pos = {6, 96};
    upper_pos = {-8, -80};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<BankerTopHat>("h062");

}  // namespace
