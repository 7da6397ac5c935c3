// The end of a round in the match room: the end hooks, the scoring and its timed count, the
// cleanup of the deck, the profile's statistics, the award of the goal hat or the end of the
// run, unlocks and the usage event.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/io/json.h"
#include "rules/analytics/analytics.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/paint_data.h"
#include "rules/match/match_game.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"

namespace {

// Delays, spans and intervals are in seconds of the room's timers. The first delay runs from the
// showing of the panel, the ticks' delay from the start of the count.
constexpr double SCORE_COUNT_DELAY = 3.0;
constexpr double SCORE_TICKS_DELAY = 0.5;
constexpr double SCORE_TICKS_SPAN = 3.0;
constexpr double SCORE_TICK_INTERVAL_MAX = 0.4;
constexpr double SCORE_PITCH_SPAN = 0.2;
constexpr double SCORE_COMPLETE_DELAY = 0.2;
constexpr Money SNACKS_PER_BAND = 30;
constexpr int GROWING_BANDS = 10;
constexpr Money GROWING_BAND_FACTOR = 6;

}  // namespace

// --- The round's end (at the end check) ---

void MatchGame::round_end() {
  // Set before the hooks run, so a card, paint or hat that reads the flag already finds the round
  // over.
  round_ended = true;
  // Cards still waiting to turn back stay as they are: no hide hooks after the round.
  match_queue.clear();
  cards_to_flip_back.clear();
  // A card's hook runs before its paint's, and the deck's pass before the hats'. The second hat
  // hook is a pass of its own, so it sees what the first one changed.
  deck_pass([this](CardData& card) {
    card.on_match_game_end(*this);
    if (card.paint) card.paint->on_match_game_end(card, *this);
  });
  hats_triggered([this](HatData& hat) { return hat.on_match_game_end(*this); });
  hats_triggered([this](HatData& hat) { return hat.on_match_game_end_batch_2(*this); });
  if (!tutorial_seen("round_complete")) tutorial_queue("round_complete", 0.0);
  // Queued at the end of the main list, so the steps the hooks have queued, and the tutorial if
  // one opens, finish before the scoring.
  state_queue_main([this] { round_complete(); });
}

// --- Scoring ---

void MatchGame::round_complete() {
  PlayerRun& player_run = run();
  floating_text_diamond = true;
  if (focus.board_focusing || focus.match_row_focusing) {
    focus.board_focusing = false;
    focus.match_row_focusing = false;
    focus_show();
  }
  // Taken before the payouts: the coins collected during play, from which the panel's count
  // starts.
  money_start = total_money;
  const Money snacks_start = player_run.cat_snacks;

  Money payouts = 0;
  for (const MatchDataPtr& match : matches) {
    const Money value = money_mul(match->money, match->multiplier);
    for (const CardDataPtr& card : match->card_data_list) {
      Money& matched = stat_card_matches[card->key];
      matched = money_add(matched, 1);
      if (card_has_type(*card, "t_produce"))
        match_produce_count = money_add(match_produce_count, 1);
      if (card_has_type(*card, "t_transport"))
        match_transport_count = money_add(match_transport_count, 1);
      if (card_has_type(*card, "t_animal")) match_animal_count = money_add(match_animal_count, 1);
      if (card_has_type(*card, "t_fruit")) match_fruit_count = money_add(match_fruit_count, 1);
      if (card->key == "c046") match_dog_count = money_add(match_dog_count, 1);
      // best_turn is raised after this loop, so in a new best match each card passes the test and
      // the last card's key stays. A later match of equal value changes nothing: with values 20,
      // 50, 50 the key comes from the second match.
      if (value > best_turn) best_key = card->key;
    }
    best_turn = std::max(best_turn, value);
    payouts = money_add(payouts, value);
    highest_multi = std::max(highest_multi, match->multiplier);
  }
  total_money = money_add(total_money, payouts);
  // Runs after the payouts are added and before the total is compared with the hat's cost, so
  // coins a hat adds here help to reach the goal.
  hats_triggered([this](HatData& hat) { return hat.on_before_scoring(*this); });
  const Money money_after_matches = total_money;

  RunStats& stats = player_run.run_stats;
  // The run's statistics take the whole total. From the next block on, a won round's total_money
  // holds only what is left after the hat is paid.
  stats.money = money_add(stats.money, total_money);
  stats.matches = money_add(stats.matches, match_number);
  stats.best_turn = std::max(stats.best_turn, best_turn);

  const bool run_victory_level = player_run.cat && player_run.level == player_run.cat->levels;
  // Reaching the cost exactly wins. With 130 coins and a cost of 100, 30 remain and only those 30
  // turn into snacks; a lost round keeps its total and earns none.
  if (total_money >= player_run.hat_cost) {
    total_money = money_add(total_money, -player_run.hat_cost);
    player_run.cat_snacks = money_add(player_run.cat_snacks, money_to_cat_snacks(total_money));
    victory = true;
  }

  round_fields_ = RoundCompleteFields{};
  round_fields_.money_start = money_start;
  round_fields_.money_after_matches = money_after_matches;
  round_fields_.hat_cost = player_run.hat_cost;
  round_fields_.hat_data = player_run.hat_goal.get();
  // A victory has paid the cost already, so it is not taken twice. A loss shows the shortfall as a
  // negative number: 80 coins against a cost of 100 give -20.
  round_fields_.money_end = victory ? total_money : money_add(total_money, -player_run.hat_cost);
  round_fields_.best_tile_value = best_turn;
  round_fields_.best_tile_key = best_key;
  round_fields_.snacks_start = snacks_start;
  round_fields_.snacks_end = player_run.cat_snacks;
  round_fields_.total_turns = turns_used;
  round_fields_.total_matches = match_number;
  round_fields_.victory = victory;
  round_fields_.run_victory = victory && run_victory_level;
  looks_.round_complete_show(round_fields_);
  // A timer, not a scheduler step: the room may be idle during the count, and the owner must go on
  // calling `process` for the count to start and finish.
  timer_start(SCORE_COUNT_DELAY, [this] { round_complete_score_animate(); });
}

Money MatchGame::money_to_cat_snacks(Money money) const {
  if (money <= 0) return 0;
  const PlayerRun& player_run = run();
  // A copy, because the table is extended below. Each added band ends at six times the bound
  // before it, and money beyond the last bound earns nothing more. An empty table stays empty and
  // gives 0 snacks.
  std::vector<Money> bands =
      player_run.cat ? player_run.cat->cat_snack_conversion : CatData().cat_snack_conversion;
  for (int i = 0; i < GROWING_BANDS && !bands.empty(); ++i)
    bands.push_back(money_mul(bands.back(), GROWING_BAND_FACTOR));
  Money snacks = 0;
  Money lower = 0;
  for (const Money upper : bands) {
    if (money >= upper) {
      snacks += SNACKS_PER_BAND;
      lower = upper;
      continue;
    }
    // Here lower <= money < upper, so the divisor is above zero. A started band pays its share
    // rounded up: with bounds 100 and 300, 150 coins give 30 for the first band and ceil(30 * 50 /
    // 200) = 8 for the second, 38 in all.
    const double part = static_cast<double>(money - lower) / static_cast<double>(upper - lower);
    snacks += static_cast<Money>(std::ceil(static_cast<double>(SNACKS_PER_BAND) * part));
    break;
  }
  return snacks;
}

void MatchGame::round_complete_score_animate() {
  std::vector<MatchDataPtr> ticks;
  // `matches` may hold records prepared ahead of match_number; those get no tick.
  const auto made = std::min(static_cast<std::size_t>(std::max(match_number, 0)), matches.size());
  for (std::size_t index = 0; index < made; ++index) {
    const MatchDataPtr& match = matches[index];
    if (match->money <= 0) continue;
    // One tick per unit of the multiplier: a match worth 10 with multiplier 3 ticks three times.
    for (int unit = 0; unit < match->multiplier; ++unit) ticks.push_back(match);
  }
  const double count = static_cast<double>(ticks.size());
  double finish = SCORE_COMPLETE_DELAY;
  if (!ticks.empty()) {
    // Up to 7 ticks keep the full 0.4 s; more are squeezed into the span. 5 ticks end at 0.5 + 4 *
    // 0.4 = 2.1 s, 30 ticks at 0.5 + 29 * 0.1 = 3.4 s.
    const double interval = std::min(SCORE_TICKS_SPAN / count, SCORE_TICK_INTERVAL_MAX);
    const double pitch_step = SCORE_PITCH_SPAN / count;
    for (std::size_t k = 0; k < ticks.size(); ++k) {
      // A shared pointer of its own for the timer, since `ticks` is gone when it fires.
      const MatchDataPtr match = ticks[k];
      const int tick = static_cast<int>(k);
      timer_start(SCORE_TICKS_DELAY + interval * static_cast<double>(k),
                  [this, match, tick, pitch_step] {
                    looks_.score_tick(*match, tick, pitch_step);
                    screen_shake.emit(5.0, 0.1, 0.025);
                  });
    }
    // Lands SCORE_COMPLETE_DELAY after the last tick; with no ticks, that delay alone is waited.
    finish += SCORE_TICKS_DELAY + interval * (count - 1.0);
  }
  // Both calls happen in one timer, so whoever sees the count finished after `process` returns
  // also finds the award and the unlocks done.
  timer_start(finish, [this] {
    looks_.scoring_complete();
    round_complete_scoring_completed();
  });
}

// --- After the count ---

void MatchGame::round_complete_scoring_completed() {
  // The order matters. Views stop first, because the cleanup resets the cards and emits `updated`.
  // Statistics come before the award, which clears the goal hat and its cost, and before the
  // unlocks, which read them.
  looks_.match_views_stop_updates();
  game_cleanup();
  statistics_record();
  round_award();
  round_unlocks();
  analytics_send();
}

void MatchGame::game_cleanup() {
  PlayerRun& player_run = run();
  // The round is over: cards that join from here on (the cleanup's transformations, the goal
  // hat's cards) first play in the next round. The board's cards have fallen off the screen;
  // the cleanup lets them go (board_i -1), so the board holds none of them any more.
  player_run.card_joined.disconnect(this);
  board.fill(nullptr);
  // The hooks run before the reset below, so they can still read whether a card was identified,
  // ignited or matched.
  deck_pass([this](CardData& card) {
    card.on_match_game_cleanup(*this);
    if (card.paint) card.paint->on_match_game_cleanup(card, *this);
  });
  const HatList hats = player_run.hats;
  for (const HatDataPtr& hat : hats) hat->on_match_game_cleanup(*this);
  CardList& cards = player_run.deck;
  // Backwards, so erasing a card does not shift the positions still to be visited.
  for (std::size_t i = cards.size(); i-- > 0;) {
    CardDataPtr card = cards[i];
    if (card->deleted) {
      cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    card->board_i = -1;
    card->identified = false;
    card->ignited_this_turn = false;
    card->ignited_turns = 0;
    card->match_number = -1;
    card->match_master = false;
    // Written as a field rather than through `reveal()`, so the reset itself counts no reveal.
    card->revealed = true;
    card->money_bonus = 0;
    card->updated.emit();
  }
}

void MatchGame::statistics_record() {
  PlayerProfile& profile = *services_.profile;
  const PlayerRun& player_run = run();
  const std::string cat_key = player_run.cat ? player_run.cat->key : "";
  profile.stat_max("best_round", cat_key, total_money);
  profile.stat_max("best_turn", cat_key, best_turn);
  profile.stat_add("money_earned", cat_key, total_money);
  profile.stat_add("match_transport_count", cat_key, match_transport_count);
  profile.stat_add("reveal_count", cat_key, total_reveals);
  profile.stat_add("reveal_structure_count", cat_key, reveal_structure_count);
  profile.stat_add("match_count", cat_key, match_number);
  profile.stat_add("match_produce_count", cat_key, match_produce_count);
  profile.stat_add("match_fruit_count", cat_key, match_fruit_count);
  profile.stat_add("match_animal_count", cat_key, match_animal_count);
  profile.stat_add("match_dog_count", cat_key, match_dog_count);
  profile.stat_max("highest_multi", cat_key, highest_multi);
  profile.stat_add("identify_count", cat_key, identify_count);
  profile.stat_add("ignite_count", cat_key, ignite_count);
  for (const auto& [key, count] : stat_card_reveals)
    profile.stat_dict_add("card_reveals", key, cat_key, count);
  for (const auto& [key, count] : stat_card_matches)
    profile.stat_dict_add("card_matches", key, cat_key, count);
  // Everything above is recorded for lost rounds too.
  if (!victory) return;
  profile.stat_add("rounds_won", cat_key, 1);
  // A round won without a goal hat stacks nothing, so it counts no stacked or priciest hat.
  if (!player_run.hat_goal) return;
  const std::string hat_key = player_run.hat_goal->key;
  profile.stat_dict_add("hats_stacked", hat_key, cat_key, 1);
  // The total and the cat keep separate records, price and key written together. A hat of 500
  // against records of 800 in total and 300 for the cat replaces only the cat's; an equal price
  // keeps the earlier hat.
  for (const std::string& bucket : {std::string("TOTAL"), cat_key}) {
    if (player_run.hat_cost <= profile.stat_get_int("most_expensive_hat_money", bucket, 0))
      continue;
    profile.stat_set("most_expensive_hat_money", bucket, engine::Json(player_run.hat_cost));
    profile.stat_set("most_expensive_hat_key", bucket, engine::Json(hat_key));
  }
}

void MatchGame::round_award() {
  PlayerRun& player_run = run();
  if (!victory) {
    player_run.run_lose();
    return;
  }
  if (player_run.hat_goal) player_run.hat_add(player_run.hat_goal);
  // A copy, so the loop does not depend on the run's list staying unchanged while cards join.
  const CardList goal_cards = player_run.hat_goal_cards;
  for (const CardDataPtr& card : goal_cards) player_run.card_add(card);
  if (player_run.cat && player_run.level == player_run.cat->levels) player_run.run_win();
  player_run.hat_cost = 0;
  player_run.hat_goal = nullptr;
  player_run.hat_goal_cards.clear();
  player_run.room = GameRoom::MATCH_GAME_WON;
  // Last, after the goal is cleared and the room is set, so the save is asked for once the award
  // is complete.
  player_run.queue_save();
}

void MatchGame::round_unlocks() {
  PlayerProfile& profile = *services_.profile;
  profile.condition_unlock_event(UnlockEvent::ROUND_END, this);
  // A type already unlocked is skipped, so passing the same threshold in later rounds does not
  // unlock it again.
  const auto unlock_if = [&](const std::string& type, bool met) {
    if (!profile.type_unlocked(type) && met) profile.type_unlock(type);
  };
  unlock_if("t_structure", profile.stat_get_int("money_earned") >= 500000);
  unlock_if("t_transport", profile.stat_get_int("reveal_count") >= 3000);
  // The goal hat just won counts, as the award has already added it.
  unlock_if("t_sky", run().hats.size() > 20);
  unlock_if("t_tool", profile.stat_get_int("highest_multi") > 12);
  unlock_if("t_explosive", profile.stat_get_int("ignite_count") > 50);
  if (!profile.cat_unlocks.contains("grumpy")) {
    const CatData* grumpy = game_data().cat_defs.get("grumpy");
    if (grumpy && grumpy->unlock_check()) {
      // This entry is what the check above looks for, so the notification is added once.
      profile.cat_unlocks["grumpy"] = 0;
      profile.notification_add("cat_grumpy");
    }
  }
}

engine::Json MatchGame::round_completed_event() const {
  const PlayerRun& player_run = run();
  engine::Json match_list = engine::Json::array();
  for (const MatchDataPtr& match : matches) match_list.push_back(match->to_analytics_view());
  engine::Json event = engine::Json::object();
  event["victory"] = victory;
  event["cat"] = player_run.cat ? player_run.cat->key : "";
  event["difficulty"] = player_run.difficulty;
  event["round"] = player_run.level;
  event["total_turns"] = player_run.turns;
  // After a victory this is the remainder, without the hat's cost.
  event["round_money"] = total_money;
  event["matches"] = match_list;
  return event;
}

void MatchGame::analytics_send() {
  // Without analytics the event is not even built.
  if (services_.analytics) services_.analytics->send("round_completed", round_completed_event());
}

// --- The panel ---

void MatchGame::animate_hat_goal(HatData& hat_data) {
  animation_hat_add.emit(hat_data);
  run_info_update.emit();
}

void MatchGame::round_complete_continue_pressed() {
  match_game_ended.emit();
}

void MatchGame::round_complete_main_menu_pressed() {
  back_to_main_menu.emit();
}
