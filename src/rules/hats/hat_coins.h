// Hat coins: the ways hats hand out coins when a match is made.
//
// A hat either collects coins for the round at once, and then bursts them on its own view, or
// changes the payout (lasting) or bonus (this round) of a set of cards, each change booked
// under the hat's key. A change marked face up passes `fx_when_face_down` false, so a
// face-down card shows no coin text.
#pragma once

#include <string>

#include "rules/content/card_data.h"
#include "rules/core/money.h"

class HatData;
class MatchGame;

// The round gets `amount` coins and the hat's view bursts as many.
void hat_money_collect(HatData& hat, MatchGame& game, Money amount);
// Every card of `cards` gets `add` bonus (or payout) under `source_key`; whether there was one.
bool cards_bonus_add(const CardList& cards, Money add, const std::string& source_key,
                     bool fx_when_face_down = true);
bool cards_payout_add(const CardList& cards, Money add, const std::string& source_key,
                      bool fx_when_face_down = true);
