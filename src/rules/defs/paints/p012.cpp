// Crowd Pink paint: when its card is revealed, a bonus for each card in the slots next to it.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"

namespace {

class CrowdPink : public PaintData {
 public:
  CrowdPink() { rarity = Rarity::UNCOMMON; }

  // Booked also when no card is near, so the card's book always names the paint.
  bool on_card_reveal(CardData& card_data, MatchGame& game) override {
    const auto neighbours = static_cast<Money>(game.board_find_adjacent(card_data.board_i).size());
    card_data.money_bonus_add(neighbours, key);
    return neighbours > 0;
  }
};

[[maybe_unused]] const bool registered = PaintRegistry::add<CrowdPink>("p012");

}  // namespace
