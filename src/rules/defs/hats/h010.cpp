// Sparkle Beanie: when the round ends and no card was matched twice, every match of the round gets
// multiplier +2.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class SparkleBeanie : public HatData {
 public:
  SparkleBeanie() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    lower_pos = {6, 96};
    upper_pos = {-8, -12};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SparkleBeanie>("h010");

}  // namespace
