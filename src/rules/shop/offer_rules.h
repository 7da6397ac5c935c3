// The purchase rules of the shop's offers: what price an offer view shows and when it cannot
// be bought (paints, packs, card bundles), and the prices and repeat rules of the three
// services (the turn increase, the card removal and the reroll).
#pragma once

#include <cstdint>

#include "rules/content/content_enums.h"
#include "rules/core/money.h"

class CatData;

// While a free purchase of the offer's kind is left the offer shows 0; its stored price stays.
Money offer_price_shown(Money price, bool free_purchase);

// Bought, or too expensive: no free purchase left, a price above 0 and fewer cat snacks than
// the price. An offer at exactly the player's snacks can be bought.
bool offer_disabled(bool purchased, bool free_purchase, Money price, Money cat_snacks);

// The repeat rule of a service: a negative rule has no cap, 0 or more caps the purchases of
// one visit at that number (0: the offer is hidden).
struct RepeatedPurchase {
  enum : int {
    INFINITE = -1,
    INFINITE_WITH_REROLL = -2,  // one, and one more after every reroll (the reroll: no limit)
    NONE = 0,
    ONCE = 1,
  };
};

// The turn increase and the card removal, after `n` of them in the whole run: 5n + 5 for the
// first ten, then 10n - 40; doubled from difficulty 1.
Money service_price_rule(int n, int difficulty);
// The reroll, after `r` rerolls in this visit: 5r + 5, doubled from difficulty 1.
Money reroll_price_rule(int r, int difficulty);

// Why a service cannot be bought now, if it cannot.
enum class ServiceRefusal {
  NONE,          // it can be bought
  CAP,           // the visit's purchases reached the rule's cap (or the rule is NONE)
  UNTIL_REROLL,  // INFINITE_WITH_REROLL, and one was bought since the last reroll
  TOO_DEAR,      // the price is above 0 and above the cat snacks
};
// The turn increase's and the card removal's test.
ServiceRefusal service_refusal(int rule, int count, bool purchased_since_reroll, Money price,
                               Money cat_snacks);

// The rarity a paint slot asks for on a roll of 1 to 100: RARE above the cat's rare entry for
// the level, else UNCOMMON above its uncommon entry, else COMMON (levels past the tables read
// their last entry).
Rarity paint_rarity_wanted(const CatData& cat, int level, std::int64_t roll);
