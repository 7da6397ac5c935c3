// Prayer beads: its match blesses the cards of its row and column, for good after a bell.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class PrayerBeads : public CardData {
 public:
  PrayerBeads() {
    money_payout = 5;
    rarity = Rarity::RARE;
    unlock = Unlock::TYPE;
    types = {"t_charm"};
    unlock_type_icons = {"t_shiny"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<PrayerBeads>("c103");

}  // namespace
