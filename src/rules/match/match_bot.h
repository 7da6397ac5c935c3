// MatchBot: a seeded player for the match room, for soaks and the headless developer round.
//
// Each frame it looks at the room's public state, remembers the keys of the cards it has seen
// face up (only what a player at the screen saw), and may act: press a face-down board card,
// preferring one that completes a match it knows of, else one it has not seen, else any; now
// and then it presses the background, presses a card while the room is busy (which the room
// ignores), and closes a tutorial that waits. The same seed on the same room plays the same.
//
//   MatchBot bot(7);
//   room.game_start();
//   RoundEndLooks& looks = ...;  // the room's looks
//   const long frames = match_bot_play(room, bot, looks, 1.0 / 60.0, 200000);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/random.h"
#include "rules/match/match_game.h"
#include "rules/match/match_game_looks.h"

class MatchBot {
 public:
  explicit MatchBot(std::uint64_t seed);

  // One frame's look at the room and perhaps one action; before the room's `process`.
  void act(MatchGame& room);

 private:
  void remember(const MatchGame& room);
  // The board card to press, face down when there is one; none on an empty board.
  CardDataPtr card_choose(const MatchGame& room);
  bool known(const CardData& card) const;

  engine::RandomNumberGenerator rng_;
  // The key each board card showed when it was last seen face up; never dereferenced, only
  // compared with the cards on the board.
  std::map<const CardData*, std::string> seen_;
};

// Looks that keep what a headless round needs of its end: the panel's fields, and whether the
// scoring count has finished.
class RoundEndLooks : public MatchGameLooks {
 public:
  void round_complete_show(const RoundCompleteFields& fields) override {
    shown = fields;
    round_completed = true;
  }
  void scoring_complete() override { scored = true; }

  RoundCompleteFields shown;
  bool round_completed = false;
  bool scored = false;
};

// Frames of `delta` with the bot acting before each, from a started round to the end of its
// scoring count; `after_frame` (if any) runs after each frame. The frames it took, or -1 when
// `max_frames` passed first.
long match_bot_play(MatchGame& room, MatchBot& bot, const RoundEndLooks& looks, double delta,
                    long max_frames, const std::function<void()>& after_frame = {});
