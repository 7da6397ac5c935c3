// Sweeper's helmet: every card removal bought in the shop adds +1 to the multiplier of each round's
// first match, for the rest of the run.
#include <algorithm>
#include <cstdint>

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
    counter = removals() + 1;
    return true;
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    if (match_data.match_number != 0) return false;
    match_data.multiplier_add(static_cast<int>(removals()), key);
    return true;
  }

 private:
  // A damaged run file may hold a negative count: no removals, not a loss.
  std::int64_t removals() const { return std::max<std::int64_t>(counter, 0); }
};

[[maybe_unused]] const bool registered = HatRegistry::add<SweepersHelmet>("h037");

}  // namespace
