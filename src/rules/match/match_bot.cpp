// The match room's seeded bot: what it remembers, what it presses, and a round played by it.
#include "rules/match/match_bot.h"

#include <algorithm>
#include <vector>

#include "rules/match/game_state.h"

namespace {

// Chances per frame, so that a round sees each odd input many times.
constexpr double BACKGROUND_CHANCE = 0.04;
constexpr double BUSY_PRESS_CHANCE = 0.03;
constexpr double TUTORIAL_CLOSE_CHANCE = 0.2;
constexpr double IDLE_WAIT_CHANCE = 0.1;  // a frame of thought before a press

}  // namespace

MatchBot::MatchBot(std::uint64_t seed) {
  rng_.set_seed(seed);
}

void MatchBot::remember(const MatchGame& room) {
  std::map<const CardData*, std::string> kept;
  for (const CardDataPtr& card : room.board) {
    if (!card) continue;
    if (card->revealed) {
      kept[card.get()] = card->key;
    } else if (const auto found = seen_.find(card.get()); found != seen_.end()) {
      kept.insert(*found);
    }
  }
  seen_ = std::move(kept);
}

bool MatchBot::known(const CardData& card) const {
  const auto found = seen_.find(&card);
  return found != seen_.end() && found->second == card.key;
}

CardDataPtr MatchBot::card_choose(const MatchGame& room) {
  std::map<std::string, int> face_up_this_turn;
  for (const CardDataPtr& card : room.match_queue) ++face_up_this_turn[card->key];
  // By position, so the choice never depends on where the cards live in memory.
  std::map<std::string, std::vector<CardDataPtr>> known_down;
  std::vector<CardDataPtr> unknown_down;
  std::vector<CardDataPtr> any_down;
  std::vector<CardDataPtr> any_card;
  for (const CardDataPtr& card : room.board) {
    if (card) any_card.push_back(card);
    if (!card || card->revealed) continue;
    any_down.push_back(card);
    if (known(*card)) {
      known_down[card->key].push_back(card);
    } else {
      unknown_down.push_back(card);
    }
  }
  const auto pick = [this](const std::vector<CardDataPtr>& cards) {
    return cards[static_cast<std::size_t>(
        rng_.randi_range(0, static_cast<std::int64_t>(cards.size()) - 1))];
  };
  // A set begun this turn that the known cards complete, else a whole known set.
  for (const auto& [key, count] : face_up_this_turn) {
    const auto found = known_down.find(key);
    if (found != known_down.end() &&
        count + static_cast<int>(found->second.size()) >= room.cards_per_match)
      return found->second.front();
  }
  if (face_up_this_turn.empty()) {
    for (const auto& [key, cards] : known_down) {
      if (static_cast<int>(cards.size()) >= room.cards_per_match) return cards.front();
    }
  }
  if (!unknown_down.empty()) return pick(unknown_down);
  if (!any_down.empty()) return pick(any_down);
  // Only cards face up: pressing one turns those of the last turn back.
  if (!any_card.empty()) return pick(any_card);
  return nullptr;
}

void MatchBot::act(MatchGame& room) {
  remember(room);
  // A tutorial may wait after the round's end too.
  const GameState* current = room.scheduler().state_current();
  if (current && current->wait_player && current->executed) {
    if (rng_.randf() < TUTORIAL_CLOSE_CHANCE) room.tutorial_close();
    return;
  }
  if (room.round_ended) return;
  if (room.busy()) {
    if (rng_.randf() >= BUSY_PRESS_CHANCE) return;
    std::vector<CardDataPtr> on_board;
    for (const CardDataPtr& card : room.board) {
      if (card) on_board.push_back(card);
    }
    if (on_board.empty()) return;
    const CardDataPtr card = on_board[static_cast<std::size_t>(
        rng_.randi_range(0, static_cast<std::int64_t>(on_board.size()) - 1))];
    room.card_pressed(*card);
    return;
  }
  if (rng_.randf() < BACKGROUND_CHANCE) {
    room.background_pressed();
    return;
  }
  if (rng_.randf() < IDLE_WAIT_CHANCE) return;
  if (const CardDataPtr card = card_choose(room)) room.card_pressed(*card);
}

long match_bot_play(MatchGame& room, MatchBot& bot, const RoundEndLooks& looks, double delta,
                    long max_frames, const std::function<void()>& after_frame) {
  for (long frame = 1; frame <= max_frames; ++frame) {
    bot.act(room);
    room.process(delta);
    if (after_frame) after_frame();
    if (looks.scored && room.round_ended && !room.busy()) return frame;
  }
  return -1;
}
