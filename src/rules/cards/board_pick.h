// A random pick among the board cards that pass a test: the cards in slot order, one picked
// with the named generator (see random_pick.h); none when no card passes, and then nothing is
// drawn.
#pragma once

#include <functional>

#include "engine/core/random.h"
#include "rules/content/card_list.h"

class CardData;
class MatchGame;

CardDataPtr board_pick(const MatchGame& game, engine::RandomNumberGenerator& rng,
                       const std::function<bool(const CardData&)>& test);
