// Sunny bowler: matching a sun gives every clothing card on the board +1 coin for good.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class SunnyBowler : public HatData {
 public:
  SunnyBowler() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::TYPE;
    types = {"t_sky"};
    card_bundles = {CardBundle::from_key("c051"), CardBundle::from_type("t_clothing")};
    tooltip_type_icons = {"t_clothing"};
    unlock_type_icons = {"t_sky"};
    lower_pos = {6, 96};
    upper_pos = {-8, -12};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SunnyBowler>("h088");

}  // namespace
