// Collector's bucket hat: an uncommon card left unmatched gives the next match +1 multiplier, a
// rare one +2.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class CollectorsBucketHat : public HatData {
 public:
  CollectorsBucketHat() {
    rarity = Rarity::UNCOMMON;
    lower_pos = {4, 90};
    upper_pos = {-4, -60};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CollectorsBucketHat>("h054");

}  // namespace
