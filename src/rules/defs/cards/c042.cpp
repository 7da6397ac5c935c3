// Rabbit: a pair that lay side by side breeds a new pair that is matched at once.
#include <algorithm>

#include "rules/cards/card_sets.h"
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/match_data.h"
#include "rules/content/utils.h"
#include "rules/match/match_game.h"

namespace {

class Rabbit : public CardData {
 public:
  Rabbit() {
    money_payout = 3;
    rarity = Rarity::UNCOMMON;
    types = {"t_animal"};
  }

  // A card that lay beside another card of its match brings a new match of as many; the new
  // cards were never on the board, so they bring nothing more.
  bool on_post_match(MatchData& match_data, MatchGame& game) override {
    const CardList& set = match_data.card_data_list;
    const bool beside = std::any_of(set.begin(), set.end(), [this](const CardDataPtr& card) {
      return card.get() != this && Utils::board_is_adjacent(board_i, card->board_i);
    });
    if (!beside) return false;
    CardList cards;
    for (std::size_t k = 0; k < set.size(); ++k) {
      if (CardDataPtr card = card_new_for_round(key)) cards.push_back(std::move(card));
    }
    game.state_queue([&game, cards] { game.cards_add_and_match(cards); });
    return false;
  }
};

[[maybe_unused]] const bool registered = CardRegistry::add<Rabbit>("c042");

}  // namespace
