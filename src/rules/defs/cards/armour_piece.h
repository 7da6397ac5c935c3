// ArmourPiece: the helmet, the gloves, the boot, the shield and the crown, which clank when they
// are matched and grow whenever more armour is bought in the shop.
//
// Each piece in the deck gains `gain_per_piece` payout for every armour card among the cards
// bought; the bought pieces join the deck only afterwards, so they gain nothing themselves.
#pragma once

#include <algorithm>
#include <string_view>

#include "rules/content/card_data.h"
#include "rules/match/match_game.h"

class ArmourPiece : public CardData {
 public:
  bool on_match(MatchData& /*match_data*/, MatchGame& game) override {
    if (match_master) game.sound_play("SoundArmor");
    return false;
  }

  bool on_shop_cards_purchase(const CardList& new_card_data_list, Shop& /*shop*/) override {
    const auto pieces = std::count_if(new_card_data_list.begin(), new_card_data_list.end(),
                                      [](const CardDataPtr& card) { return is_armour(card->key); });
    if (pieces > 0) money_payout_add(gain_per_piece * static_cast<Money>(pieces));
    return false;
  }

 protected:
  Money gain_per_piece = 1;

 private:
  static bool is_armour(std::string_view key) {
    return key == "c106" || key == "c112" || key == "c113" || key == "c114";
  }
};
