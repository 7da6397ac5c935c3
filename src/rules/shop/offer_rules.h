// The purchase rules that every offer view of the shop shares (paints, card bundles): what
// price it shows and when it cannot be bought.
#pragma once

#include "rules/core/money.h"

// While a free purchase of the offer's kind is left the offer shows 0; its stored price stays.
Money offer_price_shown(Money price, bool free_purchase);

// Bought, or too expensive: no free purchase left, a price above 0 and fewer cat snacks than
// the price. An offer at exactly the player's snacks can be bought.
bool offer_disabled(bool purchased, bool free_purchase, Money price, Money cat_snacks);
