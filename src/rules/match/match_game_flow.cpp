// The match room's round flow: the start, the end check, the turn start, tutorials, input
// and the room's own timers.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/time_epsilon.h"
#include "rules/content/cat_data.h"
#include "rules/content/content_enums.h"
#include "rules/content/paint_data.h"
#include "rules/content/utils.h"
#include "rules/core/timings.h"
#include "rules/match/match_game.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"

namespace {

constexpr double FIRST_END_CHECK_WAIT = 2.0;
constexpr double FIRST_MATCH_TUTORIAL_WAIT = 0.5;
constexpr int SET_SIZE_MIN = 2;
constexpr int SET_SIZE_MAX = 16;

// The run's value when it makes sense, else the cat's (logged).
int count_checked(int value, int cat_value, const char* name) {
  // Both bounds are allowed. A run value of 0 with a cat value of 3 gives 3; with a cat value of
  // 40 it gives 16.
  if (value >= SET_SIZE_MIN && value <= SET_SIZE_MAX) return value;
  engine::log_error(std::string("[match_game] ") + name +
                    " out of range: " + std::to_string(value));
  return std::clamp(cat_value, SET_SIZE_MIN, SET_SIZE_MAX);
}

}  // namespace

MatchGame::MatchGame(const MatchGameServices& services, MatchGameLooks* looks)
    : services_(services), looks_(looks ? *looks : no_looks_) {
  // Seeded at random, unlike rng, which game_start_deferred derives from the run's own generator.
  rng_board.randomize();
}

MatchGame::~MatchGame() = default;

void MatchGame::game_start() {
  game_start_deferred();
}

void MatchGame::game_start_deferred() {
  PlayerRun& player_run = run();
  deck_joins_follow();
  // Saved before the effect generator takes its draw, so a resumed round draws the same.
  player_run.room = GameRoom::MATCH;
  player_run.room_data = engine::Json::object();
  player_run.save();
  rng = Utils::rng_new(player_run.rng);
  // Must come before cards_per_match is used below, as it bounds how many cards the difficulty
  // step adds.
  run_counts_check();
  looks_.multi_bar_set(xp);
  services_.profile->condition_unlock_event(UnlockEvent::ROUND_START, this);

  // From difficulty 5 on, the run gains enough copies of one card to make a full set. They are
  // added before the start hooks and the shuffle so that they take part in both.
  if (player_run.difficulty >= 5) {
    for (int i = 0; i < cards_per_match; ++i) {
      CardDataPtr newspaper = CardData::from_key("c901");
      if (!newspaper) continue;
      newspaper->paint = PaintData::from_key("p901");
      player_run.card_add(newspaper);
    }
  }

  deck_pass([this](CardData& card) {
    card.on_match_game_start(*this);
    if (card.paint) card.paint->on_match_game_start(card, *this);
  });
  hats_triggered([this](HatData& hat) { return hat.on_match_game_start(*this); });

  // Read after the start hooks, so a change they make to the run's turns counts for this round.
  turns_remaining = player_run.turns;
  if (player_run.hat_goal) looks_.hat_goal_show(*player_run.hat_goal, player_run.hat_cost);
  // Set directly, not through hide, so no hide hooks fire for cards left face up earlier.
  for (const CardDataPtr& card : player_run.deck) card->revealed = false;
  deck_shuffle();

  turns_update();
  looks_.money_update(total_money);
  const int deck_size = static_cast<int>(player_run.deck.size());
  looks_.deck_count_update(deck_size, deck_size);
  board.fill(nullptr);
  looks_.board_setup();
  // The board is still empty at this point, so this first check is also what starts the deal.
  state_queue_main([this] { game_end_check(); }, FIRST_END_CHECK_WAIT);
}

void MatchGame::run_counts_check() {
  const PlayerRun& player_run = run();
  // Without a cat the fallback for both counts is the minimum of 2.
  const int cat_flips = player_run.cat ? player_run.cat->flips_per_turn : SET_SIZE_MIN;
  const int cat_set = player_run.cat ? player_run.cat->cards_per_match : SET_SIZE_MIN;
  flips_per_turn = count_checked(player_run.flips_per_turn, cat_flips, "flips_per_turn");
  cards_per_match = count_checked(player_run.cards_per_match, cat_set, "cards_per_match");
}

void MatchGame::game_end_check() {
  const bool empty = board_empty();
  // Running out of turns ends the round even with cards on the board. An empty board ends it only
  // when the deck has nothing left to deal; otherwise new cards are dealt.
  if (turns_remaining <= 0 || (empty && deck.empty())) {
    round_end();
  } else if (empty) {
    state_queue_main([this] { deal_cards(); }, Timings::board_deal_pre);
  } else {
    state_queue_main([this] { turn_start(); });
  }
}

void MatchGame::turn_start() {
  floating_text_diamond = false;
  if (focus_mode_on()) focus_take();
  hats_triggered([this](HatData& hat) { return hat.on_turn_start(*this); });
  deck_pass([this](CardData& card) {
    card.on_turn_start(*this);
    // Cleared after the card's own hook, so a flag that hook sets on its card is gone before
    // turn_end reads it, and the current turn is counted.
    card.ignited_this_turn = false;
  });
  if (!tutorial_seen("match_game")) tutorial_queue("match_game", 0.0);
  if (match_number > 0 && !tutorial_seen("first_match"))
    tutorial_queue("first_match", FIRST_MATCH_TUTORIAL_WAIT);
}

// --- Tutorials ---

bool MatchGame::tutorial_seen(const std::string& key) const {
  // With no record of seen tutorials, each one counts as seen and none opens.
  if (!services_.tutorials_seen) return true;
  const auto found = services_.tutorials_seen->find(key);
  return found != services_.tutorials_seen->end() && found->second;
}

void MatchGame::tutorial_queue(const std::string& key, double wait_before) {
  // The queue then waits for the player until tutorial_close clears the wait, so play does not go
  // on under the overlay.
  state_queue_wait_player(
      [this, key] {
        tutorial_open_ = true;
        tutorial_key_ = key;
        looks_.tutorial_open(key);
      },
      wait_before);
}

void MatchGame::tutorial_close() {
  // With no tutorial open, a stray call must not clear a wait that belongs to something else.
  if (!tutorial_open_) return;
  tutorial_open_ = false;
  if (services_.tutorials_seen) (*services_.tutorials_seen)[tutorial_key_] = true;
  scheduler_.wait_player_clear();
}

// --- Input ---

void MatchGame::card_pressed(CardData& card_data) {
  if (busy() || round_ended || card_data.board_i < 0) return;
  // Has to be read before cards_flip_back empties the list. Otherwise a press on a waiting card
  // would hide it and at once spend a flip to turn it up again.
  const bool was_waiting = std::any_of(cards_to_flip_back.begin(), cards_to_flip_back.end(),
                                       [&](const CardDataPtr& c) { return c.get() == &card_data; });
  cards_flip_back();
  if (was_waiting || card_data.revealed) return;
  // Only the card that lies at its position takes a flip.
  const int i = card_data.board_i;
  if (i >= BOARD_SIZE || board[static_cast<std::size_t>(i)].get() != &card_data) return;
  // A shared pointer, so the card stays alive until the queued reveal runs.
  const CardDataPtr card = board[static_cast<std::size_t>(i)];
  // The card the player turns keeps the focus.
  if (focus.board_focusing) focus.board_focus_i = i;
  // Counted at the press, before the queued check compares it with flips_per_turn. The reveal is
  // queued ahead of that check so the card is already in match_queue.
  ++flips;
  state_queue_main([card] { reveal_if_face_down(*card); });
  state_queue_main([this] { match_check_player_reveal(); });
}

void MatchGame::background_pressed() {
  if (round_ended) return;
  cards_flip_back();
}

// --- Frames and timers ---

// Timers first: one started by this frame's step counts from the next frame on.
void MatchGame::process(double delta) {
  timers_process(delta);
  sound_coin_process(delta);
  scheduler_.state_process(delta);
}

void MatchGame::timer_start(double seconds, std::function<void()> f) {
  timers_.push_back(Timer{seconds, std::move(f)});
}

void MatchGame::timers_process(double delta) {
  // Timers started by a timer's call count from the next frame on.
  std::vector<Timer> running;
  // Emptying timers_ first keeps new timers apart from those being counted down, and the
  // unfinished ones are put back in their old order.
  running.swap(timers_);
  std::vector<std::function<void()>> due;
  for (Timer& timer : running) {
    timer.left -= delta;
    // The tolerance absorbs rounding left by repeated subtraction, which could otherwise hold a
    // timer back for one more frame.
    if (timer.left <= engine::TIME_EPSILON) {
      due.push_back(std::move(timer.f));
    } else {
      timers_.push_back(std::move(timer));
    }
  }
  // Calls run only after the countdown loop, in the order the timers were started. Timers of 0.3
  // and 0.1 seconds that both expire in one long frame fire in that order, not by length.
  for (auto& f : due) f();
}

// --- Hook passes ---

void MatchGame::hats_triggered(const std::function<bool(HatData&)>& hook) {
  const HatList& hats = run().hats;
  // By index with the size read anew, so a hat gained inside a hook is visited too. The copied
  // pointer keeps the current hat alive if its hook removes it from the run.
  for (std::size_t i = 0; i < hats.size(); ++i) {
    const HatDataPtr hat = hats[i];
    // The hook's return value tells whether the hat did something; only then is its signal sent.
    if (hook(*hat)) hat->triggered.emit();
  }
}

void MatchGame::deck_pass(const std::function<void(CardData&)>& hook) {
  // By index: cards that a hook appends are visited too.
  const CardList& cards = run().deck;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // The copy keeps the card alive through its hook even if the hook takes it out of the deck.
    const CardDataPtr card = cards[i];
    hook(*card);
  }
}
