// Paw Witch Hat: after each deal, the first card of each complete animal set on the board is
// identified and gets +1 payout.
#include "rules/content/card_bundle.h"
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/utils.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

// Orders the board's cards by set in a local list, then walks it one set at a time and rewards the
// leading card if it is an animal. Only that list is reordered; the cards keep their slots.
class PawWitchHat : public HatData {
 public:
  PawWitchHat() {
    rarity = Rarity::RARE;
    card_bundles = {CardBundle::from_type("t_animal")};
    tooltip_type_icons = {"t_animal"};
    lower_pos = {0, 90};
    upper_pos = {0, -100};
  }

  bool on_post_deal_cards(MatchGame& game) override {
    CardList sets = board_cards(game);
    Utils::card_data_shuffle_in_sets(sets, game.rng_board);
    const auto set_size = static_cast<std::size_t>(content_run().cards_per_match());
    // Stepping by the set size lands on the first card of each group: with sets of 3 and 12 cards
    // these are 0, 3, 6 and 9. The size must be above 0 or the loop would not advance.
    for (std::size_t first = 0; first < sets.size(); first += set_size) {
      CardData& card = *sets[first];
      if (!card_has_type(card, "t_animal")) continue;
      card.identify();
      card.money_payout_add(1, key);
    }
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<PawWitchHat>("h101");

}  // namespace
