// Dog Cap: when it is won, two sets of dogs join the deck.
#include "rules/content/card_bundle.h"
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"

namespace {

// Winning the hat adds cards to the run's deck, in a number that follows the run's own match size.
class DogCap : public HatData {
 public:
  DogCap() {
    spawn = Spawn::ENABLED | Spawn::UNIQUE;
    types = {"t_animal"};
    card_bundles = {CardBundle::from_key("c046")};
    tooltip_card_keys = {"c046"};
    lower_pos = {0, 96};
    upper_pos = {0, -8};
  }

  bool on_add() override {
    // With 2 cards per match this makes 4 cards, with 3 it makes 6, so the newcomers always form
    // whole sets.
    const int count = 2 * content_run().cards_per_match();
    for (int k = 0; k < count; ++k) content_run().card_add(CardData::from_key("c046"));
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<DogCap>("h019");

}  // namespace
