// Deck-wide buffs: a card that gives every card of the run's deck that holds a type (or a
// key) some coins for the round, wherever the card is: on the board, still to be dealt, or in
// an earlier match, which then scores more with it.
#pragma once

#include <string_view>

#include "rules/core/money.h"

class CardData;
class MatchGame;

// Every deck card holding `type` gets bonus `amount` from `giver`, shown only while face up.
void deck_type_bonus(MatchGame& game, std::string_view type, Money amount, const CardData& giver);
// The same for every deck card of `key`.
void deck_key_bonus(MatchGame& game, std::string_view key, Money amount, const CardData& giver);
