// The blessing that prayer beads and the bell share: a coin for each card they reach, for the
// round, or for good once the other of the two has been matched in the round.
#pragma once

#include <string>

#include "rules/content/card_list.h"

// Each card gains 1: payout when `lasting`, else bonus; booked under `source`.
void blessing_give(const CardList& cards, bool lasting, const std::string& source);
