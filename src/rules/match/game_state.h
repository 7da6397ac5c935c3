// The match room's step scheduler: the main loop of a round.
//
// Everything that happens in a round, the room's own actions and those that cards, hats and
// paints ask for, runs as a step (`GameState`): one operation, a wait before it is called, a
// wait after it, and nested steps that run right after it, depth first in the order they were
// queued. A step opened for a tutorial also holds the round until the player closes it.
//
// The room owns one `StepScheduler` and calls `state_process` once a frame. At most one step
// becomes current and at most one operation is called per frame, so a step costs at least one
// frame and a burst of effects is spread over frames at the pace of the waits. The room is
// busy exactly while a step is current; presses on cards are ignored while it is busy.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// One step of the scheduler. Steps are never removed: the main list keeps every step of the
// room, done or not, and each step keeps its nested steps.
struct GameState {
  using Operation = std::function<void()>;

  Operation f;               // what the step calls
  double wait_before = 0.0;  // seconds counted down before the call
  double wait_after = 0.0;   // seconds counted down from the frame of the call on
  bool wait_player = false;  // holds the step until the player has closed its tutorial
  bool executed = false;     // f has been called
  std::vector<std::unique_ptr<GameState>> callees;  // nested steps, in the order queued
  std::size_t callee_i = 0;                         // the next nested step to take
  GameState* caller = nullptr;  // the step this one is nested in; none on the main list

  // Called, done waiting after the call, and not waiting for the player.
  bool can_proceed() const;
  // Every nested step has been taken.
  bool callees_taken() const { return callee_i == callees.size(); }
};

class StepScheduler {
 public:
  // Queues a step nested in the current step (after its earlier nested steps), or at the end
  // of the main list when the room is idle. Safe from inside an operation and from handlers
  // that run between frames.
  void state_queue(GameState::Operation f, double wait_before = 0.0, double wait_after = 0.0);
  // Queues a step at the end of the main list, whatever is current.
  void state_queue_main(GameState::Operation f, double wait_before = 0.0, double wait_after = 0.0);
  // As `state_queue_main`, for a step that opens a tutorial: it holds every later step until
  // `wait_player_clear`.
  void state_queue_wait_player(GameState::Operation f, double wait_before = 0.0,
                               double wait_after = 0.0);
  // The tutorial has been closed: the current step, which is the one waiting for the player,
  // may finish.
  void wait_player_clear();

  // One frame of `delta` seconds.
  void state_process(double delta);

  bool busy() const { return state_current_ != nullptr; }

  // For the room's debug view: the whole tree and the step being processed.
  const std::vector<std::unique_ptr<GameState>>& states() const { return states_; }
  const GameState* state_current() const { return state_current_; }

 private:
  GameState& state_append(std::vector<std::unique_ptr<GameState>>& list, GameState::Operation f,
                          double wait_before, double wait_after);

  std::vector<std::unique_ptr<GameState>> states_;  // the main list; only grows
  std::size_t state_i_ = 0;                         // the next main-list step to take
  GameState* state_current_ = nullptr;
};
