// GrowingCoins: the coin and the banknote, which count their matches and may grow into the
// next coin up when a round ends.
//
// Each card of a set counts every match it is in, for good. At the round's cleanup the master
// of each of the round's matches of such cards draws a number from 1 to `chances` times the
// set size; when the counters of its match's cards add up to at least that (a sum held to the
// 64-bit range, as counts read from a damaged run file may sit at its ends), every card of the
// match starts counting again and becomes `grown_key`. A set size below one draws nothing.
#pragma once

#include <string>

#include "rules/content/card_data.h"

class GrowingCoins : public CardData {
 public:
  GrowingCoins(std::string grown_key, int chances);

  bool on_match(MatchData& match_data, MatchGame& game) override;
  bool on_match_game_cleanup(MatchGame& game) override;

 private:
  std::string grown_key_;
  int chances_;
};
