// Mirror: its match gains, for this round, what the previous match's cards pay.
#include "rules/cards/card_sums.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/match/match_game.h"

namespace {

class Mirror : public CardData {
 public:
  Mirror() {
    money_payout = 1;
    rarity = Rarity::UNCOMMON;
    types = {"t_trinket", "t_shiny"};
  }

  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    // The first match of a round has nothing before it to mirror.
    if (game.match_number < 1) return false;
    const auto previous = static_cast<std::size_t>(game.match_number - 1);
    if (previous >= game.matches.size()) return false;
    money_bonus_add(payout_sum(game.matches[previous]->card_data_list));
    return true;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Mirror>("c009");

}  // namespace
