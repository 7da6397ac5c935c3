// MatchGame: the match room, one round of the run on a board of 4 by 4 positions.
//
// The room plays the round from the deal of the first cards to the report at its end. Every
// action, its own and those that cards, hats and paints ask for, runs as a step of its
// scheduler, which the owner advances once a frame with `process`; while a step runs the room
// is busy and ignores presses on cards. The room holds the cards' data, not their views: what
// shows or sounds goes through the looks it is given, so the rules run headless.
//
// This is the header definitions include: the fields they read and the services they call are
// public. The definition is split by concern: match_game_flow.cpp (start, end check, turn
// start, tutorials, input), match_game_deal.cpp, match_game_flips.cpp (flips, matches, turns,
// experience), match_game_services.cpp (services of definitions, coin effects),
// match_game_end.cpp (scoring, records, unlocks, report), match_game_focus.cpp (keyboard and
// controller focus) and match_game_editor.cpp (the developer keys of editor builds).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math2d.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/io/json.h"
#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/core/money.h"
#include "rules/match/board_focus.h"
#include "rules/match/game_state.h"
#include "rules/match/match_game_looks.h"

class Analytics;
class PlayerProfile;
class PlayerRun;

using MatchDataPtr = std::shared_ptr<MatchData>;

// What the room reaches; each must outlive it.
struct MatchGameServices {
  PlayerRun* run = nullptr;          // the run the round belongs to (never none)
  PlayerProfile* profile = nullptr;  // unlock events, statistics (never none)
  // The settings' tutorials already shown, by key; none: no tutorial is shown.
  std::map<std::string, bool>* tutorials_seen = nullptr;
  Analytics* analytics = nullptr;  // the round's usage event; none: nothing is sent
  // The screens navigate by focus (keyboard or controller); none: they never do.
  std::function<bool()> focus_mode = nullptr;
};

class MatchGame : public engine::Object {
 public:
  static constexpr int BOARD_SIZE = 16;

  // `looks` none: nothing is shown.
  explicit MatchGame(const MatchGameServices& services, MatchGameLooks* looks = nullptr);
  ~MatchGame() override;
  MatchGame(const MatchGame&) = delete;
  MatchGame& operator=(const MatchGame&) = delete;

  // --- Driving the room (its owner) ---
  // Starts the round: save, generators, start hooks, the dealing order; the first end check
  // follows 2.0 s later.
  void game_start();
  // One frame of `delta` seconds: the room's timers and coin sounds, then the scheduler.
  void process(double delta);
  bool busy() const { return scheduler_.busy(); }
  // The player pressed the card's view.
  void card_pressed(CardData& card_data);
  // A left press on the background: the cards left face up by the last turn turn back.
  void background_pressed();
  // The open tutorial is done: its key is kept as seen and the round goes on.
  void tutorial_close();
  // The end-of-round panel's buttons.
  void round_complete_continue_pressed();
  void round_complete_main_menu_pressed();
  // The panel sends the won goal hat to the stack.
  void animate_hat_goal(HatData& hat_data);

  // --- Keyboard and controller focus (match_game_focus.cpp) ---
  // The focus comes from the hat stack: the board takes it at its focused position.
  void focus_take();
  // A direction while the board or the match row has the focus: the indices move, and the
  // board's left column lets the focus go and gives it away (`focus_give`). The looks are
  // told where the focus went and how the row scrolls.
  FocusMove focus_direction(FocusDirection direction, const MatchRowWindow& row);
  // The input device changed: without focus mode both focuses go off, at their first index.
  void focus_device_changed(bool focus_mode_on);
  // What holds the focus now.
  FocusTarget focus_target() const;

  // --- Developer keys of editor builds (match_game_editor.cpp) ---
  // Key 7: two cards "c004" join the deck on two random empty positions, dealt as the board
  // services deal; nothing when fewer than two positions are empty.
  void editor_card_pair_add();
  // Key 8: a random hat that a run may hold joins the run and drops onto the stack.
  void editor_hat_add();

  // --- Services of definitions (match_game_services.cpp) ---
  void state_queue(GameState::Operation f, double wait_before = 0.0, double wait_after = 0.0);
  void state_queue_main(GameState::Operation f, double wait_before = 0.0, double wait_after = 0.0);
  void state_queue_wait_player(GameState::Operation f, double wait_before = 0.0,
                               double wait_after = 0.0);
  // The cards join the deck face up, off the board, and are matched together as one match.
  void cards_add_and_match(const CardList& card_data_list);
  // The cards join the deck face down on random empty positions; false (and nothing) when
  // there are fewer empty positions than cards.
  bool card_add_random_to_board(const CardList& card_data_list);
  // A copy of the card on every empty position; false when there was none.
  bool card_fill_board(const CardData& card_data);
  // The face-down card at i turns up for a moment, may match, and turns back. Always true.
  bool card_reveal_briefly(int i);
  // Two random face-down board cards swap positions.
  void cards_scramble();
  // The card at i swaps with a random other face-down card.
  void card_scramble_specific(int i);
  // Records (and their views) exist for every index up to n.
  void matches_ensure_up_to(int n);
  // A match made in this round holds a card of the key.
  bool matches_check_key(const std::string& key) const;
  // Occupied positions above, below, left and right of i, in that order.
  CardList board_find_adjacent(int i) const;
  // The other occupied positions of i's row, left to right; of i's column, top to bottom.
  CardList board_find_row(int i) const;
  CardList board_find_column(int i) const;
  void money_collect(Money amount);
  void turns_remaining_add(int turns);
  // Experience, positive or negative; may raise the streak multiplier.
  void xp_add(Money add);
  // One of the room's named sounds.
  void sound_play(const std::string& name);
  // A named sound that rises from silence to full volume over `seconds`; nothing while it
  // already plays (match_game_definition_services.cpp, as are the services below).
  void sound_fade_in(const std::string& name, double seconds);
  // Adds to a statistic of the profile, for the run's cat and in total.
  void stat_add(const std::string& stat_key, Money value);
  // Every hat's on_card_reveal for the card, each hat that answers true showing its trigger:
  // the reveal's own pass over the hats, which a paint may repeat (match_game_flips.cpp).
  void hats_card_reveal(CardData& card_data);

  // --- Room effects that the views report ---
  void fx_coin_floating_text(Money amount, engine::Vec2 position, bool diamond = false);
  void fx_coin_particles(Money amount = 5);

  // --- Fields definitions read (and some write) ---
  std::array<CardDataPtr, BOARD_SIZE> board{};  // position i: row i / 4, column i % 4
  std::vector<MatchDataPtr> matches;            // by index; may run ahead of match_number
  int match_number = 0;                         // matches made = index of the next match
  engine::RandomNumberGenerator rng;            // effects; from one draw of the run's
  engine::RandomNumberGenerator rng_board;      // shuffles and board picks; never saved
  int multi_add = 1;                            // the streak multiplier
  Money xp = 0;
  int turns_remaining = 0;  // the current turn included
  int turns_used = 0;
  Money total_money = 0;
  Money money_start = 0;
  bool victory = false;

  // --- Round state (tests and the screen read it) ---
  CardList card_data_shuffled;  // the run's deck in dealing order
  CardList deck;                // cards not yet dealt, in dealing order
  int flips = 0;
  Money xp_consecutive_bonus = 0;
  int match_count_this_turn = 0;
  CardList match_queue;         // face up this turn, not yet matched or turned back
  CardList cards_to_flip_back;  // face up from an ended turn, turning back at the next press
  int flips_per_turn = 2;       // the run's, checked at the start
  int cards_per_match = 2;      // the run's, checked at the start
  bool round_ended = false;     // the end check found the round over

  // The round's statistics.
  Money total_reveals = 0;
  std::map<std::string, Money> stat_card_reveals;
  std::map<std::string, Money> stat_card_matches;
  Money identify_count = 0;
  Money ignite_count = 0;
  Money reveal_structure_count = 0;
  Money match_produce_count = 0;
  Money match_transport_count = 0;
  Money match_animal_count = 0;
  Money match_dog_count = 0;
  Money match_fruit_count = 0;
  Money best_turn = 0;
  std::string best_key;
  int highest_multi = 0;

  // Keyboard and controller focus over the board and the match row.
  RoomFocus focus;

  // Coin texts carry the diamond (until the first turn start, and from the scoring on).
  bool floating_text_diamond = true;
  int sound_coin_count = 0;

  // Room settings (the scene's; the defaults are the game's).
  bool match_exact_number_of_cards = true;
  bool deal_cards_in_sets = true;
  bool match_end_turn_early = true;

  // --- Signals ---
  engine::Signal<> match_game_ended;
  engine::Signal<> back_to_main_menu;
  engine::Signal<HatData&> animation_hat_add;
  engine::Signal<double, double, double> screen_shake;  // strength, duration, frequency
  engine::Signal<> run_info_update;
  engine::Signal<const std::string&> focus_give;  // the focus leaves the board ("ui_left")

  // The scheduler, for the debug view and tests.
  const StepScheduler& scheduler() const { return scheduler_; }
  PlayerRun& run() const { return *services_.run; }

 private:
  // --- Flow (match_game_flow.cpp) ---
  void game_start_deferred();
  void run_counts_check();
  void game_end_check();
  void turn_start();
  void tutorial_queue(const std::string& key, double wait_before);
  bool tutorial_seen(const std::string& key) const;
  void hats_triggered(const std::function<bool(HatData&)>& hook);
  void deck_pass(const std::function<void(CardData&)>& hook);
  void timer_start(double seconds, std::function<void()> f);
  void timers_process(double delta);

  // --- Deal (match_game_deal.cpp) ---
  void deck_shuffle();
  void card_create_object(CardData& card_data);
  void deal_cards();
  void deal_card_from_deck(const CardDataPtr& card_data, int i, int left);
  void deal_one_card(const CardDataPtr& card_data, int i);
  void deal_cards_post();
  bool board_empty() const;
  // Follows the cards that join the run's deck during the round, by whatever way.
  void deck_joins_follow();

  // --- Flips and matches (match_game_flips.cpp) ---
  void card_reveal_effect(CardData& card_data);
  void card_hide_effect(CardData& card_data);
  void card_identified_effect();
  void card_ignited_effect();
  void match_check_player_reveal();
  bool match_check();
  void match_check_auto_reveal();
  void cards_match(const CardList& cards);
  void card_mismatch(const CardDataPtr& card_data);
  void turn_end_reset_check();
  void turn_end();
  void cards_flip_back();
  void cards_auto_flip_back();
  void turns_update();
  int xp_to_multi_add() const;
  bool board_has_face_down() const;
  static bool card_has_type(const CardData& card_data, const std::string& type) {
    return std::find(card_data.types.begin(), card_data.types.end(), type) != card_data.types.end();
  }
  // A queued reveal finds its card face up when something turned it meanwhile: once is enough.
  static void reveal_if_face_down(CardData& card_data) {
    if (!card_data.revealed) card_data.reveal();
  }

  // --- Services (match_game_services.cpp) ---
  void card_put_on_board(const CardDataPtr& card_data, int position);
  void board_swap(int i, int j);
  std::vector<int> board_face_down_positions(int except) const;
  void sound_coin_queue();
  void sound_coin_process(double delta);

  // --- Focus (match_game_focus.cpp) ---
  bool focus_mode_on() const { return services_.focus_mode && services_.focus_mode(); }
  void focus_show(int scroll_leftmost = -1, int scroll_rightmost = -1);

  // --- End (match_game_end.cpp) ---
  void round_end();
  void round_complete();
  void round_complete_score_animate();
  void round_complete_scoring_completed();
  void game_cleanup();
  void statistics_record();
  void round_award();
  void round_unlocks();
  void analytics_send();

 public:
  // Coins to cat snacks by the cat's bands (30 per band, at most 600).
  Money money_to_cat_snacks(Money money) const;
  // The body of the usage event "round_completed" (without the client's common fields).
  engine::Json round_completed_event() const;

 private:
  struct Timer {
    double left;
    std::function<void()> f;
  };

  MatchGameServices services_;
  MatchGameLooks no_looks_;
  MatchGameLooks& looks_;
  StepScheduler scheduler_;
  std::vector<Timer> timers_;
  double sound_coin_beat_ = 0.0;
  bool tutorial_open_ = false;
  std::string tutorial_key_;
  RoundCompleteFields round_fields_;
};
