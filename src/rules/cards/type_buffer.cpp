/*
 * Raises the card's own payout by 1 in the match hook; the post-match hook then hands that raised
 * payout to deck_type_bonus.
 */
#include "rules/cards/type_buffer.h"

#include <utility>

#include "rules/cards/deck_buffs.h"

TypeBuffer::TypeBuffer(std::string buffed_type) : buffed_type_(std::move(buffed_type)) {}

bool TypeBuffer::on_match(MatchData& /*match_data*/, MatchGame& /*game*/) {
  money_payout_add(1, key);
  return false;
}

bool TypeBuffer::on_post_match(MatchData& /*match_data*/, MatchGame& game) {
  deck_type_bonus(game, buffed_type_, money_payout, *this);
  return false;
}
