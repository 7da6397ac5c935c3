// Coat: its match carries the previous match's bonuses over to the next match.
#include <cstddef>

#include "rules/cards/card_sums.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/hats/round_cards.h"
#include "rules/match/match_game.h"

namespace {

// When its match is made, the one card flagged match_master sums the bonuses on the previous
// match's cards and books that sum on the entry for the match after this one. It stops early if
// there is no previous match or the sum is not positive.
class Coat : public CardData {
 public:
  Coat() {
    money_payout = 2;
    rarity = Rarity::UNCOMMON;
    types = {"t_clothing"};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    if (!match_master) return false;
    const MatchData* previous = match_previous(game, match_data);
    if (!previous) return false;
    const Money carried = bonus_sum(previous->card_data_list);
    if (carried <= 0) return false;
    const int next = game.match_number + 1;
    // The next match has no entry yet as a rule, so the list must grow to that index before it is
    // read; in match 2, entry 3 has to exist.
    game.matches_ensure_up_to(next);
    game.matches[static_cast<std::size_t>(next)]->money_bonus_add_to_each_card(carried, key);
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Coat>("c111");

}  // namespace
