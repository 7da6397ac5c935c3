// HiddenSpotter: the helicopter and the steam train, which, turned up, spot one face-down card
// of their landmark's key on the board (drawn with the room's generator), identify it and gain
// a coin of payout for it. Nothing happens when no such card lies hidden.
#pragma once

#include <string>

#include "rules/content/card_data.h"

class HiddenSpotter : public CardData {
 public:
  explicit HiddenSpotter(std::string spotted_key);

  bool on_reveal(MatchGame& game) override;

 private:
  std::string spotted_key_;
};
