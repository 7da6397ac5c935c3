// Hero Beanie: at the cleanup, every matched superhero gets +2 payout for each clothing card of the
// deck, and the clothing cards leave the deck.
#include "rules/content/card_bundle.h"
#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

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

  bool on_match_game_cleanup(MatchGame& game) override {
    CardList kings;
    for (const auto& match : round_matches(game)) {
      for (const CardDataPtr& card : match->card_data_list) {
        if (card->key == "c090") kings.push_back(card);
      }
    }
    const CardList clothing = cards_of_type(content_run().deck_cards(), "t_clothing");
    if (kings.empty() || clothing.empty()) return false;
    cards_payout_add(kings, 2 * static_cast<Money>(clothing.size()), key);
    // They leave the deck in this same cleanup.
    for (const CardDataPtr& card : clothing) card->deleted = true;
    return false;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<HeroBeanie>("h073");

}  // namespace
