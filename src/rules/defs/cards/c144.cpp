// Space invader: its match beams down a pair of emeralds, matched at once.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class SpaceInvader : public CardData {
 public:
  SpaceInvader() {
    money_payout = 1;
    unlock = Unlock::TYPE;
    types = {"t_monster"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<SpaceInvader>("c144");

}  // namespace
