/*
 * Deals from a shuffled copy of the key list, refilling that copy when a call finds it empty.
 */
#include "views/hat_stack/hat_key_deck.h"

#include "rules/content/utils.h"

std::string HatKeyDeck::next(engine::RandomNumberGenerator& rng) {
  if (keys_.empty()) return "";
  if (remaining_.empty()) {
    remaining_ = keys_;
    Utils::array_shuffle_rng(remaining_, rng);
  }
  std::string key = std::move(remaining_.back());
  remaining_.pop_back();
  return key;
}
