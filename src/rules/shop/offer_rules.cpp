#include "rules/shop/offer_rules.h"

Money offer_price_shown(Money price, bool free_purchase) {
  return free_purchase ? 0 : price;
}

bool offer_disabled(bool purchased, bool free_purchase, Money price, Money cat_snacks) {
  if (purchased) return true;
  return !free_purchase && price > 0 && cat_snacks < price;
}
