// Hero Beanie: at the cleanup, every matched superhero gets +2 payout for each clothing card of the
// deck, and the clothing cards leave the deck.
#include "rules/content/card_bundle.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

class HeroBeanie : public HatData {
 public:
  HeroBeanie() {
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_hero"};
    card_bundles = {CardBundle::from_key("c090"), CardBundle::from_type("t_clothing")};
    tooltip_type_icons = {"t_clothing"};
    unlock_type_icons = {"t_hero"};
    lower_pos = {0, 96};
    upper_pos = {0, -30};
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<HeroBeanie>("h073");

}  // namespace
