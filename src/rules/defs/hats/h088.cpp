// Sunny bowler: matching a sun gives every clothing card on the board +1 coin for good.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"

namespace {

// Pays the clothing on the board when a match holds c051. The matched cards only set it off; who
// gets paid is decided by what lies on the board at that moment, so clothing still in the deck
// gains nothing.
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

  bool on_match(MatchData& match_data, MatchGame& game) override {
    // One c051 is enough, and a match with three of them still adds 1 per clothing card, not 3.
    if (!cards_hold_key(match_data.card_data_list, "c051")) return false;
    return cards_payout_add(cards_of_type(board_cards(game), "t_clothing"), 1, key, false);
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SunnyBowler>("h088");

}  // namespace
