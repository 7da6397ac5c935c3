// Sums of coins over cards, held to the range of Money as every amount is.
#pragma once

#include "rules/content/card_list.h"
#include "rules/core/money.h"

Money payout_sum(const CardList& cards);
Money bonus_sum(const CardList& cards);
