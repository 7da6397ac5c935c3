// Rabbit sombrero: a rabbit left unmatched gives every carrot on the board +1 coin this round, and
// a carrot every rabbit.
#include "rules/content/card_data.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/cards_of_type.h"
#include "rules/hats/hat_coins.h"
#include "rules/hats/round_cards.h"

namespace {

// Pairs two keys with each other: a mismatch of one rewards the board cards of the other, never
// those of its own key.
class RabbitSombrero : public HatData {
 public:
  RabbitSombrero() {
    types = {"t_animal", "t_produce"};
    card_bundles = {CardBundle::from_keys({"c042", "c043"})};
    lower_pos = {0, 96};
    upper_pos = {0, -50};
  }

  bool on_card_mismatch(CardData& card_data, MatchGame& game) override {
    // A card of c042 looks for c043 and the reverse; any other key leaves a null pointer and ends
    // the hook.
    const char* partner = card_data.key == "c042"   ? "c043"
                          : card_data.key == "c043" ? "c042"
                                                    : nullptr;
    if (!partner) return false;
    CardList partners;
    for (const CardDataPtr& card : board_cards(game)) {
      if (card->key == partner) partners.push_back(card);
    }
    cards_bonus_add(partners, 1, key, false);
    // Returned even when no partner lay on the board and the bonus went to an empty list.
    return true;
  }
};

[[maybe_unused]] const bool registered = HatRegistry::add<RabbitSombrero>("h077");

}  // namespace
