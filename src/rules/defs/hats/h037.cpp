// Sweeper's helmet: every card removal bought in the shop adds +1 to the multiplier of each round's
// first match, for the rest of the run.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"

namespace {

class SweepersHelmet : public HatData {
 public:
  SweepersHelmet() {
    rarity = Rarity::RARE;
    lower_pos = {0, 84};
    upper_pos = {0, -20};
  }

  // The counter grows with the card removals bought in the shop and lasts for the run.
  bool on_shop_cards_remove(const CardList& /*card_data_list*/, Shop& /*shop*/) override {
    ++counter;
    return true;
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    if (match_data.match_number != 0) return false;
    match_data.multiplier_add(static_cast<int>(counter), key);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SweepersHelmet>("h037");

}  // namespace
