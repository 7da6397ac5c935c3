// MatchGameLooks: everything the match room shows or sounds, as one interface.
//
// The room plays its rules headless and tells its looks what happened; the screen layer
// implements the calls with the card views, the labels, the match row and the effects, and a
// test records them. Every call has a no-op default, so a room without looks plays the same.
// The looks never change the round: what they need of it they read from the arguments.
#pragma once

#include <string>

#include "engine/core/math2d.h"
#include "rules/core/money.h"
#include "rules/match/board_focus.h"

class CardData;
class HatData;
class MatchData;

// What the end-of-round panel is filled with.
struct RoundCompleteFields {
  Money money_start = 0;          // coins collected in play, before the payouts
  Money money_after_matches = 0;  // after the payouts and the scoring hooks
  Money hat_cost = 0;
  const HatData* hat_data = nullptr;
  Money money_end = 0;  // won: left after paying the hat; lost: below 0
  Money best_tile_value = 0;
  std::string best_tile_key;
  Money snacks_start = 0;
  Money snacks_end = 0;
  int total_turns = 0;
  int total_matches = 0;
  bool victory = false;
  bool run_victory = false;
};

class MatchGameLooks {
 public:
  virtual ~MatchGameLooks() = default;

  // --- The board ---
  // The 16 empty slots are made and rise into place.
  virtual void board_setup() {}
  // A view is made for the card (off screen), bound to it.
  virtual void card_view_make(CardData& /*card_data*/) {}
  // The card's view flies into the slot of `position`. When it lands it joins the slot of the
  // card's `board_i` at that moment (a scramble may have moved the card meanwhile).
  virtual void card_deal(CardData& /*card_data*/, int /*position*/) {}
  // The card's view flies to the slot of `position` after a swap, then joins it.
  virtual void card_move(CardData& /*card_data*/, int /*position*/) {}
  // The cards of the match fly into its view in the match row.
  virtual void match_animate(MatchData& /*match_data*/) {}
  // A record (made now, perhaps ahead of play) gets its view in the match row.
  virtual void match_view_add(MatchData& /*match_data*/) {}
  // Keyboard and controller focus goes to the card, the empty slot or the match view (the
  // row scrolling first as the target says); NONE: the room lets it go.
  virtual void focus_move(const FocusTarget& /*target*/) {}

  // --- Labels and bars ---
  virtual void turns_update(int /*turns_remaining*/, int /*turns*/) {}
  virtual void money_update(Money /*total_money*/) {}
  // The deck button and the deck counter: cards left to deal against the run's deck size.
  virtual void deck_count_update(int /*left*/, int /*deck_size*/) {}
  virtual void multi_bar_set(Money /*xp*/) {}
  // The round's goal hat with its price.
  virtual void hat_goal_show(HatData& /*hat_data*/, Money /*price*/) {}

  // --- Effects ---
  // "MULTI_BAR_INCREASE" rising from the multiplier bar.
  virtual void multi_increase_text(int /*rise*/) {}
  // "GAME_TURNS_INCREASE" rising from the turns label.
  virtual void turns_increase_text(int /*turns*/) {}
  // "%+d" coins at a position on screen, with the spinning diamond or not.
  virtual void coin_text(Money /*amount*/, engine::Vec2 /*position*/, bool /*diamond*/) {}
  // Coins burst from the coins label.
  virtual void coin_particles(Money /*amount*/) {}
  // One of the room's named sounds ("SoundMatch", "SoundCoin", ... and the definitions').
  virtual void sound_play(const std::string& /*name*/) {}
  // The named sound starts silent and rises to full volume over `seconds`, unless it is
  // already playing.
  virtual void sound_fade_in(const std::string& /*name*/, double /*seconds*/) {}

  // --- Tutorials and the end of the round ---
  // The tutorial overlay opens; the screen calls MatchGame::tutorial_close when it is done.
  virtual void tutorial_open(const std::string& /*key*/) {}
  // The scoring has begun: the end animations run (cards and slots fall) and the panel
  // learns its fields.
  virtual void round_complete_show(const RoundCompleteFields& /*fields*/) {}
  // The count reaches the record of index `match_i`: tick `tick` of the count, pitch step.
  virtual void score_tick(MatchData& /*match_data*/, int /*tick*/, double /*pitch_step*/) {}
  // The panel's own final count.
  virtual void scoring_complete() {}
  // The match views stop following their records and cards, so the cleanup that follows
  // leaves the shown payouts as they were scored.
  virtual void match_views_stop_updates() {}
};
