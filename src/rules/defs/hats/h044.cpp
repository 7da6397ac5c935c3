// Mirror Beanie: every card taken from a booster pack joins the deck a second time, as a copy.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"
#include "rules/match/match_game.h"
#include "rules/run/player_run.h"
#include "rules/shop/shop.h"

namespace {

class MirrorBeanie : public HatData {
 public:
  MirrorBeanie() {
    rarity = Rarity::RARE;
    unlock = Unlock::CONDITION;
    lower_pos = {0, 84};
    upper_pos = {0, -20};
  }

  // The copies join after the pack's own cards, with every hook a joining card gets.
  bool on_post_shop_cards_purchase(const CardList& new_card_data_list, Shop& shop) override {
    if (new_card_data_list.empty()) return false;
    CardList copies;
    for (const CardDataPtr& card : new_card_data_list) {
      copies.push_back(card->duplicate());
      shop.run().card_add(copies.back());
    }
    shop.animate_add_extra_cards_to_deck(copies);
    return false;
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* game, Shop* /*shop*/) override {
    return event == UnlockEvent::MATCH && game && last_two_share_key(round_matches(*game));
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<MirrorBeanie>("h044");

}  // namespace
