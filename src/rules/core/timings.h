// Timings: the durations, in seconds, by which the match room paces its steps and by which
// the match views and the multiplier bar animate.
//
// They are class-wide values, at their base values until the settings set the speed. The
// animation-speed setting stretches (above 1) or shrinks (below 1) every one of them at once,
// except card_reveal_briefly, which stays as it is so that a card shown briefly is checked again
// after the same time at every speed.
#pragma once

class Timings {
 public:
  // Paces of the match room's steps.
  static double board_deal_pre;   // before the emptied board is dealt anew
  static double card_deal_pre;    // before each card dealt; between handed bonuses
  static double card_reveal_pre;  // before a card shown briefly turns face up
  static double card_add_pre;     // before a card added to the board
  static double card_add_post;    // after it
  static double card_hide_post;   // after briefly shown cards turn back
  static double match_post;       // after each match

  // Animations of the match views and the multiplier bar.
  static double match_view_expand;  // a match view opening or closing
  static double match_view_score;   // a match view's pop when scored
  static double multi_bar_fill;     // the multiplier bar's fill

  // How long a card shown briefly stays face up before the room checks it; never scaled.
  static double card_reveal_briefly;

  // Sets every scaled duration to its base times `unit`; 1.0 brings back the base values.
  static void animation_speed_update(double unit = 1.0);
};
