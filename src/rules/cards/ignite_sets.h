// Igniting a random set: the firestarters pick one whole set of one key among the board cards
// they may reach and set it burning, preferring cards not yet burning.
#pragma once

#include <functional>

class CardData;
class MatchGame;

// Among the board cards that pass `reaches`: a random set (board generator) of those not yet
// ignited, else a random set of all of them, each ignited for `turns`. False when no key has a
// whole set.
bool ignite_random_set(MatchGame& game, const std::function<bool(const CardData&)>& reaches,
                       int turns);
