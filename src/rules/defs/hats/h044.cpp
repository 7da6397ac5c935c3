// Mirror Beanie: every card taken from a booster pack joins the deck a second time, as a copy.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class MirrorBeanie : public HatData {
 public:
  MirrorBeanie() {
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    lower_pos = {0, 84};
    upper_pos = {0, -20};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MirrorBeanie>("h044");

}  // namespace
