// TypeBuffer: the salt shaker, the sun, the moon and the bank, which grow with each match and
// then share what they have grown to with every card of the run's deck that holds their type.
//
// Each card of the set raises its own payout by 1 when matched; after the match it gives
// every deck card of the type a bonus for the round equal to its payout, itself included when
// it holds the type.
#pragma once

#include <string>

#include "rules/content/card_data.h"

class TypeBuffer : public CardData {
 public:
  explicit TypeBuffer(std::string buffed_type);

  bool on_match(MatchData& match_data, MatchGame& game) override;
  bool on_post_match(MatchData& match_data, MatchGame& game) override;

 private:
  std::string buffed_type_;
};
