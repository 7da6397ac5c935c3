// The match room's rules of play inside a round: reveals and hides, the turn check, the match
// check and the recording of a match, mismatches, the end of a turn, experience and the
// streak multiplier.
#include <algorithm>
#include <map>
#include <string>

#include "rules/content/cat_data.h"
#include "rules/content/paint_data.h"
#include "rules/content/xp_thresholds.h"
#include "rules/core/timings.h"
#include "rules/match/match_game.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"

namespace {

constexpr Money REVEAL_XP = 5;
constexpr Money MATCH_XP = 100;
// With 8 early turns at 20 each, the first match of the opening turn earns 100 + 8 * 20 = 260
// before the streak bonus.
constexpr int EARLY_TURNS = 8;
constexpr Money EARLY_XP_PER_TURN = 20;
constexpr Money IGNITE_MATCH_BONUS = 2;
constexpr double MATCH_ANIMATION_DELAY = 0.1;

// The streak bonus grows by 50 for the first match of a turn, 25 for the second and third,
// 10 for every further one.
Money streak_bonus_step(int match_count_this_turn) {
  // The count includes the match being scored, so it starts at 1. Four matches in one turn add 50,
  // 25, 25 and 10, which is 110 in all.
  if (match_count_this_turn <= 1) return 50;
  if (match_count_this_turn <= 3) return 25;
  return 10;
}

}  // namespace

// --- Reveals and hides ---

void MatchGame::card_reveal_effect(CardData& card_data) {
  // Experience comes first, so a rise of the multiplier reaches the hats before the card's own
  // reveal hook runs.
  xp_add(REVEAL_XP);
  total_reveals = money_add(total_reveals, 1);
  Money& reveals = stat_card_reveals[card_data.key];
  reveals = money_add(reveals, 1);
  if (card_has_type(card_data, "t_structure"))
    reveal_structure_count = money_add(reveal_structure_count, 1);
  card_data.on_reveal(*this);
  if (card_data.paint) card_data.paint->on_card_reveal(card_data, *this);
  hats_card_reveal(card_data);
  // Read after the hooks, which may have moved or removed the card. It joins the match queue only
  // while the board still holds this very card at its position.
  const int i = card_data.board_i;
  if (i >= 0 && i < BOARD_SIZE && board[static_cast<std::size_t>(i)].get() == &card_data)
    match_queue.push_back(board[static_cast<std::size_t>(i)]);
}

void MatchGame::hats_card_reveal(CardData& card_data) {
  hats_triggered([&](HatData& hat) { return hat.on_card_reveal(card_data, *this); });
}

void MatchGame::card_hide_effect(CardData& card_data) {
  card_data.on_hide(*this);
  hats_triggered([&](HatData& hat) { return hat.on_card_hide(card_data, *this); });
}

void MatchGame::card_identified_effect() {
  identify_count = money_add(identify_count, 1);
  looks_.sound_play("SoundIdentify");
}

void MatchGame::card_ignited_effect() {
  ignite_count = money_add(ignite_count, 1);
  looks_.sound_play("SoundIgnite");
}

// --- The turn check ---

bool MatchGame::board_has_face_down() const {
  for (const CardDataPtr& card : board) {
    if (!card) continue;
    if (!card->revealed) return true;
    // A card waiting to flip back is still face up but will be hidden by the next press, so it
    // counts as one the player can turn. Without this a turn could end with flips left.
    if (std::find(cards_to_flip_back.begin(), cards_to_flip_back.end(), card) !=
        cards_to_flip_back.end())
      return true;
  }
  return false;
}

void MatchGame::match_check_player_reveal() {
  // A turn ends when its flips are spent or nothing is left to turn. With sets of 2, 4 flips and
  // match_end_turn_early on, a pair found on the second flip also ends it, while two different
  // cards let play go on.
  const bool turn_ends = flips >= flips_per_turn || !board_has_face_down();
  if (!turn_ends &&
      (static_cast<int>(match_queue.size()) < cards_per_match || !match_end_turn_early))
    return;
  const bool matched = match_check();
  if (!turn_ends && !matched) return;
  // match_check has already taken the matched cards out of the queue, so only leftovers count as
  // mismatches. The reset check has to come before turn_end, which clears the match count it
  // reads, and the end check after it, to see the new turns_remaining.
  for (const CardDataPtr& card : match_queue) state_queue([this, card] { card_mismatch(card); });
  state_queue([this] { turn_end_reset_check(); });
  state_queue([this] { turn_end(); });
  state_queue([this] { game_end_check(); });
}

// Groups the queued cards by key, queues a cards_match for each full set and leaves the rest in
// match_queue. With sets of 2, a queue of A, B, A, C matches both A cards, keeps B and C and
// returns true.
bool MatchGame::match_check() {
  const auto set_size = static_cast<std::size_t>(cards_per_match);
  std::map<std::string, CardList> collected;
  std::map<std::string, bool> key_matched;  // the other mode: a key matches once per check
  std::vector<CardList> found;
  CardList kept;
  for (const CardDataPtr& card : match_queue) {
    // The skipped card enters neither a set nor kept, so it leaves the queue without a mismatch
    // and turn_end does not line it up to flip back.
    if (!match_exact_number_of_cards && key_matched[card->key]) continue;  // stays face up
    CardList& collection = collected[card->key];
    collection.push_back(card);
    kept.push_back(card);
    if (collection.size() < set_size) continue;
    std::erase_if(kept, [&](const CardDataPtr& k) {
      return std::find(collection.begin(), collection.end(), k) != collection.end();
    });
    if (match_exact_number_of_cards) {
      // Copied, because the collection is cleared below before the queued call uses it. Clearing
      // lets the same key form a second set in exact mode: four equal cards with sets of 2 give
      // two matches.
      const CardList cards = collection;
      state_queue([this, cards] { cards_match(cards); }, 0.0, Timings::match_post);
    } else {
      found.push_back(collection);
      key_matched[card->key] = true;
    }
    collection.clear();
  }
  for (const CardList& cards : found)
    state_queue([this, cards] { cards_match(cards); }, 0.0, Timings::match_post);
  const bool any = kept.size() != match_queue.size();
  match_queue = kept;
  return any;
}

// For reveals that are not the player's: leftovers go back face down with no mismatch hooks, and
// neither flips nor turns are spent.
void MatchGame::match_check_auto_reveal() {
  if (static_cast<int>(match_queue.size()) >= cards_per_match) match_check();
  state_queue([this] { cards_auto_flip_back(); }, 0.0, Timings::card_hide_post);
}

// --- A match ---

void MatchGame::cards_match(const CardList& cards) {
  matches_ensure_up_to(match_number);
  const MatchDataPtr match = matches[static_cast<std::size_t>(match_number)];
  ++match_count_this_turn;
  // The bonus lasts across turns until one ends without a match. Two matches in a turn bring it to
  // 75, and the first match of the next turn raises it to 125.
  xp_consecutive_bonus = money_add(xp_consecutive_bonus, streak_bonus_step(match_count_this_turn));

  bool focused_card_left = false;
  for (std::size_t k = 0; k < cards.size(); ++k) {
    CardData& card = *cards[k];
    if (card.ignited_turns > 0) card.money_bonus_add(IGNITE_MATCH_BONUS, "k_ignite");
    const int i = card.board_i;
    // The card keeps its old board_i until the cleanup, so hooks still find its neighbours.
    if (i >= 0 && i < BOARD_SIZE && board[static_cast<std::size_t>(i)] == cards[k]) {
      board[static_cast<std::size_t>(i)] = nullptr;
      focused_card_left |= focus.board_focusing && focus.board_focus_i == i;
    }
    card.match_number = match_number;
    card.match_master = k == 0;
  }
  // The matched card flies away: its empty slot keeps the focus.
  if (focused_card_left) focus_show();

  // Uses the multiplier from before this match's own experience is added below, so a level gained
  // by that experience counts from the next match on.
  match->multiplier_add(multi_add, "MULTI_BAR_SOURCE");
  match->cards_add(cards);
  // Every card's hook runs before the first paint hook, so paints see what all the cards did to
  // the record.
  for (const CardDataPtr& card : cards) card->on_match(*match, *this);
  for (const CardDataPtr& card : cards) {
    if (card->paint) card->paint->on_card_match(*match, *card, *this);
  }
  match->cards_updated();
  match->cards_follow();
  // This pass goes over the run's whole deck and does not filter out the cards just matched.
  deck_pass([&](CardData& card) { card.on_other_match(*match, *this); });
  hats_triggered([&](HatData& hat) { return hat.on_match(*match, *this); });

  timer_start(MATCH_ANIMATION_DELAY, [this, match] {
    looks_.sound_play("SoundMatch");
    looks_.match_animate(*match);
  });
  // Raised before the post-match hooks, which therefore see the next match's number, while the
  // matched cards keep the index of their own record.
  ++match_number;

  Money match_xp = MATCH_XP;
  // On the third turn turns_used is 2, so the first match earns 100 + 6 * 20 = 220, plus the
  // streak bonus. From the ninth turn on nothing is added.
  if (turns_used < EARLY_TURNS && match_count_this_turn == 1)
    match_xp = money_add(match_xp, money_mul(EARLY_TURNS - turns_used, EARLY_XP_PER_TURN));
  xp_add(money_add(match_xp, xp_consecutive_bonus));

  for (const CardDataPtr& card : cards) {
    card->on_post_match(*match, *this);
    if (card->paint) card->paint->on_card_post_match(*match, *card, *this);
  }
  hats_triggered([&](HatData& hat) { return hat.on_post_match(*match, *this); });
  services_.profile->condition_unlock_event(UnlockEvent::MATCH, this);
}

void MatchGame::card_mismatch(const CardDataPtr& card_data) {
  card_data->on_mismatch(*this);
  if (card_data->paint) card_data->paint->on_card_mismatch(*card_data, *this);
  hats_triggered([&](HatData& hat) { return hat.on_card_mismatch(*card_data, *this); });
}

// --- The end of a turn ---

void MatchGame::turn_end_reset_check() {
  // Relies on the count of the turn that is ending, so it must run before turn_end sets it to 0.
  if (match_count_this_turn > 0) return;
  hats_triggered([this](HatData& hat) { return hat.on_turn_end_no_matches(*this); });
  xp_consecutive_bonus = 0;
}

void MatchGame::turn_end() {
  // Leftover cards stay face up after the turn so the player can study them; the next accepted
  // press hides them.
  cards_to_flip_back.insert(cards_to_flip_back.end(), match_queue.begin(), match_queue.end());
  match_queue.clear();
  ++turns_used;
  --turns_remaining;
  match_count_this_turn = 0;
  flips = 0;
  deck_pass([](CardData& card) {
    // A card ignited during this turn keeps its full count. With 2 ignited turns it still has 2
    // now, 1 after the next turn and 0 after the one following. turn_start clears the flag.
    if (card.ignited_turns > 0 && !card.ignited_this_turn) --card.ignited_turns;
  });
  turns_update();
}

void MatchGame::cards_flip_back() {
  // The list is taken over first, so a hide hook that adds a waiting card fills the fresh list and
  // does not disturb this loop.
  const CardList waiting = std::move(cards_to_flip_back);
  cards_to_flip_back.clear();
  for (const CardDataPtr& card : waiting) card->hide();
}

void MatchGame::cards_auto_flip_back() {
  cards_to_flip_back.insert(cards_to_flip_back.end(), match_queue.begin(), match_queue.end());
  match_queue.clear();
  cards_flip_back();
}

void MatchGame::turns_update() {
  looks_.turns_update(turns_remaining, run().turns);
}

// --- Experience and the streak multiplier ---

int MatchGame::xp_to_multi_add() const {
  const PlayerRun& player_run = run();
  if (!player_run.cat) return 1;
  return xp_step(xp, player_run.cat->xp_limits_for(player_run.difficulty)).multiplier;
}

void MatchGame::xp_add(Money add) {
  // A negative amount can lower experience, but not below 0.
  xp = std::max<Money>(money_add(xp, add), 0);
  looks_.multi_bar_set(xp);
  const int old_multi = multi_add;
  multi_add = xp_to_multi_add();
  // A fall of the multiplier takes effect without text or hat hooks; only a rise is announced.
  if (multi_add <= old_multi) return;
  looks_.multi_increase_text(multi_add - old_multi);
  // A copy, because a hat hook that adds experience would change multi_add while later hats are
  // still being told of this rise.
  const int new_multi = multi_add;
  hats_triggered([&](HatData& hat) { return hat.on_streak_add(old_multi, new_multi, *this); });
}
