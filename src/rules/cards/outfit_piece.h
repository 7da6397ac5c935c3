// OutfitPiece: the shirt, the trousers and the cap, which pay each of their pieces once a
// round, at the match that completes the outfit.
//
// Each piece looks through the round's matches so far, the one being made included, for a
// card of each of the three keys. Once it has found all three it gives itself 5 coins for the
// round and looks no more until the round's cleanup forgets what it found.
#pragma once

#include "rules/content/card_data.h"

class OutfitPiece : public CardData {
 public:
  bool on_other_match(MatchData& match_data, MatchGame& game) override;
  bool on_match_game_cleanup(MatchGame& game) override;

 private:
  bool complete() const { return shirt_found_ && pants_found_ && cap_found_; }

  bool shirt_found_ = false;
  bool pants_found_ = false;
  bool cap_found_ = false;
};
