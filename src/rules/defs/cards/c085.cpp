// Ogre: a monster that feeds on animals; a hero matched right after it leaves a tombstone.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"

namespace {

class Ogre : public CardData {
 public:
  Ogre() {
    money_payout = 2;
    unlock = Unlock::TYPE;
    types = {"t_monster"};
    tooltip_card_keys = {"c086"};
    tooltip_type_icons = {"t_animal", "t_hero"};
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Ogre>("c085");

}  // namespace
