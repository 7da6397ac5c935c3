/*
 * Pure rules for prices, availability and paint rarity: each result depends on the arguments
 * alone, so the caller keeps the counts and flags and passes them in anew.
 */
#include "rules/shop/offer_rules.h"

#include <algorithm>

#include "rules/content/cat_data.h"
#include "rules/content/utils.h"

Money offer_price_shown(Money price, bool free_purchase) {
  return free_purchase ? 0 : price;
}

// A bought offer stays disabled even while a free purchase is left.
bool offer_disabled(bool purchased, bool free_purchase, Money price, Money cat_snacks) {
  if (purchased) return true;
  return !free_purchase && price > 0 && cat_snacks < price;
}

namespace {

constexpr int kCheapServices = 10;

Money doubled_from_difficulty_1(Money price, int difficulty) {
  return difficulty >= 1 ? money_mul(price, 2) : price;
}

}  // namespace

Money service_price_rule(int n, int difficulty) {
  const Money count = std::max(n, 0);
  // The step between prices grows from 5 to 10 at the tenth purchase: counts 9, 10 and 11 give 50,
  // 60 and 70 before doubling.
  const Money base = count < kCheapServices ? money_add(money_mul(count, 5), 5)
                                            : money_add(money_mul(count, 10), -40);
  return doubled_from_difficulty_1(base, difficulty);
}

Money reroll_price_rule(int r, int difficulty) {
  const Money count = std::max(r, 0);
  return doubled_from_difficulty_1(money_add(money_mul(count, 5), 5), difficulty);
}

ServiceRefusal service_refusal(int rule, int count, bool purchased_since_reroll, Money price,
                               Money cat_snacks) {
  // The cap comes first, so a capped service reports CAP even when it is also too dear. Negative
  // rules must skip this test, or any count would reach them.
  if (rule >= 0 && count >= rule) return ServiceRefusal::CAP;
  if (rule == RepeatedPurchase::INFINITE_WITH_REROLL && purchased_since_reroll)
    return ServiceRefusal::UNTIL_REROLL;
  if (price > 0 && price > cat_snacks) return ServiceRefusal::TOO_DEAR;
  return ServiceRefusal::NONE;
}

Rarity paint_rarity_wanted(const CatData& cat, int level, std::int64_t roll) {
  // RARE has to be tested first: with entries 95 and 70, a roll of 96 passes both tests, 80 gives
  // UNCOMMON and 70 stays COMMON.
  if (roll > Utils::array_get_clamped(cat.shop_roll_rare, level)) return Rarity::RARE;
  if (roll > Utils::array_get_clamped(cat.shop_roll_uncommon, level)) return Rarity::UNCOMMON;
  return Rarity::COMMON;
}
