// Money Bucket Hat: when the round ends, every card still on the board gets +5 payout.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class MoneyBucketHat : public HatData {
 public:
  MoneyBucketHat() {
    rarity = Rarity::UNCOMMON;
    lower_pos = {0, 88};
    upper_pos = {0, -16};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MoneyBucketHat>("h011");

}  // namespace
