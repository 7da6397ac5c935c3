// Landlord's sombrero: each matched finance card gives up 1 coin of its payout, and every structure
// card on the board gains 1 for good.
#include <string>

#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"
#include "rules/hats/unlock_conditions.h"

namespace {

constexpr StatUnlock kUnlock{UnlockEvent::ROUND_END, "money_earned", 500000, StatForm::GROUPED};

class LandlordsSombrero : public HatData {
 public:
  LandlordsSombrero() {
    rarity = Rarity::UNCOMMON;
    unlock = Unlock::CONDITION;
    types = {"t_finance", "t_structure"};
    card_bundles = {CardBundle::from_type("t_structure"), CardBundle::from_type("t_finance")};
    tooltip_type_icons = {"t_finance", "t_structure"};
    lower_pos = {0, 90};
    upper_pos = {0, -40};
  }

  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return kUnlock.met(event, content_profile());
  }
  std::string unlock_progress_str() const override { return kUnlock.progress(content_profile()); }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    bool acted = false;
    for (const CardDataPtr& card : cards_of_type(match_data.card_data_list, "t_finance")) {
      card->money_payout_add(-1, key);  // the card keeps its payout at 0 at least
      acted |= cards_payout_add(cards_of_type(board_cards(game), "t_structure"), 1, key, false);
    }
    return acted;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<LandlordsSombrero>("h048");

}  // namespace
