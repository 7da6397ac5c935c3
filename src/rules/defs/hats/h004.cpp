// Candy bowler: the round's first match gets +5 coins this round on each of its cards.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"

namespace {

class CandyBowler : public HatData {
 public:
  CandyBowler() {
    unlock = Unlock::CONDITION;
    lower_pos = {2, 96};
    upper_pos = {-4, 8};
  }

  // Unlocked by petting the cat.
  bool condition_unlock_event(UnlockEvent event, MatchGame* /*game*/, Shop* /*shop*/) override {
    return event == UnlockEvent::CAT_PET;
  }

  bool on_match(MatchData& match_data, MatchGame& /*game*/) override {
    if (match_data.match_number != 0) return false;
    match_data.money_bonus_add_to_each_card(5, key);
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<CandyBowler>("h004");

}  // namespace
