// The rooms of a run as the run screen sees them.
//
// The run screen (Game) shows one room at a time: the hat room, the match room or the shop. It
// makes each through a factory it is given, connects the signals below, fades the room's
// opacity in and out, and frees it when it ends. The match room and the shop implement these
// bases; the hat room is the run screen's own.
//
//   std::unique_ptr<MatchRoomBase> room = rooms.match_room_make();
//   room->match_game_ended.connect(..., [&] { match_game_end(); });
//   room->game_start();
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/canvas/control.h"
#include "engine/core/signal.h"

class HatData;

// What every room of a run may ask of the run screen.
class RunRoom : public engine::Control {
 public:
  ~RunRoom() override = default;

  // The run info bar should show the run's figures again.
  engine::Signal<> run_info_update;
  // Shake the run screen: strength (px), duration (s), frequency (s per step).
  engine::Signal<double, double, double> screen_shake;
};

// The match room: plays one round of the run's deck.
class MatchRoomBase : public RunRoom {
 public:
  // Starts the round from the run as it stands (also when a run resumes in the match).
  virtual void game_start() = 0;
  // The room takes the keyboard and controller focus (from the hat stack).
  virtual void focus_take() {}

  // The end-of-round panel's continue: the run goes on.
  engine::Signal<> match_game_ended;
  // The end-of-round panel's main-menu button.
  engine::Signal<> back_to_main_menu;
  // A won hat drops onto the cat's stack.
  engine::Signal<HatData&> animation_hat_add;
  // The focus leaves the room by this action ("ui_left", ...).
  engine::Signal<const std::string&> focus_give;
};

// The shop: spends the round's leftovers.
class ShopRoomBase : public RunRoom {
 public:
  // A new visit (the run's `room_data` is empty).
  virtual void shop_new() = 0;
  // A visit resumed from the run's `room_data`.
  virtual void shop_continue() = 0;

  // The player leaves: the next level's hat room follows.
  engine::Signal<> shop_exit;
};

// How the run screen makes the two rooms it does not own.
struct RunRoomMakers {
  std::function<std::unique_ptr<MatchRoomBase>()> match_room_make;
  std::function<std::unique_ptr<ShopRoomBase>()> shop_make;
};
