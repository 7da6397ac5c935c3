// Tailor's crown: a charm match right after a clothing match, or the other way round, gives every
// card of both matches +2 coins this round.
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"

namespace {

// Compares each match with the one before it and pays both when their types pair up. The previous
// match is read from the game, so the hat stores nothing itself.
class TailorsCrown : public HatData {
 public:
  TailorsCrown() {
    unlock = Unlock::TYPE;
    types = {"t_charm"};
    card_bundles = {CardBundle::from_types({"t_clothing", "t_charm"})};
    tooltip_type_icons = {"t_charm", "t_clothing"};
    unlock_type_icons = {"t_charm"};
    lower_pos = {6, 96};
    upper_pos = {-4, -30};
  }

  bool on_match(MatchData& match_data, MatchGame& game) override {
    const MatchData* previous = match_previous(game, match_data);
    // The first match of a round has no predecessor and pays nothing.
    if (!previous) return false;
    const CardList& now = match_data.card_data_list;
    const CardList& before = previous->card_data_list;
    const bool paired =
        (cards_hold_type(now, "t_charm") && cards_hold_type(before, "t_clothing")) ||
        (cards_hold_type(now, "t_clothing") && cards_hold_type(before, "t_charm"));
    if (!paired) return false;
    // A match can be paid twice: in clothing, charm, clothing the middle cards get 2 as the later
    // match and 2 as the earlier one.
    const bool acted = cards_bonus_add(now, 2, key);
    // The call stands before the || so that it always runs; with acted first, a paid current match
    // would skip the previous one.
    return cards_bonus_add(before, 2, key) || acted;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<TailorsCrown>("h075");

}  // namespace
