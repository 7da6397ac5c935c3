/*
 * Keeps fixed base durations apart from the live ones that other code reads. The live values start
 * equal to the bases, and a speed change recomputes them from the bases, not from their current
 * values, so repeated changes do not compound.
 */
#include "rules/core/timings.h"

namespace {

// Base values, in seconds.
constexpr double kBoardDealPre = 1.0;
constexpr double kCardDealPre = 0.075;
constexpr double kCardRevealPre = 0.1;
constexpr double kCardAddPre = 0.1;
constexpr double kCardAddPost = 0.1;
constexpr double kCardHidePost = 0.2;
constexpr double kMatchPost = 0.2;
constexpr double kMatchViewExpand = 0.2;
constexpr double kMatchViewScore = 0.3;
constexpr double kMultiBarFill = 0.75;
constexpr double kCardRevealBriefly = 0.3;

}  // namespace

// Constant initialisers set these before any dynamic initialisation runs, so even other static
// objects see the base values.
double Timings::board_deal_pre = kBoardDealPre;
double Timings::card_deal_pre = kCardDealPre;
double Timings::card_reveal_pre = kCardRevealPre;
double Timings::card_add_pre = kCardAddPre;
double Timings::card_add_post = kCardAddPost;
double Timings::card_hide_post = kCardHidePost;
double Timings::match_post = kMatchPost;
double Timings::match_view_expand = kMatchViewExpand;
double Timings::match_view_score = kMatchViewScore;
double Timings::multi_bar_fill = kMultiBarFill;
double Timings::card_reveal_briefly = kCardRevealBriefly;

void Timings::animation_speed_update(double unit) {
  // card_reveal_briefly is left out on purpose.
  board_deal_pre = kBoardDealPre * unit;
  card_deal_pre = kCardDealPre * unit;
  card_reveal_pre = kCardRevealPre * unit;
  card_add_pre = kCardAddPre * unit;
  card_add_post = kCardAddPost * unit;
  card_hide_post = kCardHidePost * unit;
  match_post = kMatchPost * unit;
  match_view_expand = kMatchViewExpand * unit;
  match_view_score = kMatchViewScore * unit;
  multi_bar_fill = kMultiBarFill * unit;
}
