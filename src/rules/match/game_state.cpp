#include "rules/match/game_state.h"

#include <utility>

#include "engine/scene/time_epsilon.h"

// Waits are sums of frame times; they compare with the same slack as tweens and timers, so a
// wait of 0.3 s ends after three frames of 0.1 s.
bool GameState::can_proceed() const {
  return executed && wait_after <= engine::TIME_EPSILON && !wait_player;
}

GameState& StepScheduler::state_append(std::vector<std::unique_ptr<GameState>>& list,
                                       GameState::Operation f, double wait_before,
                                       double wait_after) {
  auto state = std::make_unique<GameState>();
  state->f = std::move(f);
  state->wait_before = wait_before;
  state->wait_after = wait_after;
  list.push_back(std::move(state));
  return *list.back();
}

void StepScheduler::state_queue(GameState::Operation f, double wait_before, double wait_after) {
  if (state_current_ == nullptr) {
    state_queue_main(std::move(f), wait_before, wait_after);
    return;
  }
  GameState& state = state_append(state_current_->callees, std::move(f), wait_before, wait_after);
  state.caller = state_current_;
}

void StepScheduler::state_queue_main(GameState::Operation f, double wait_before,
                                     double wait_after) {
  state_append(states_, std::move(f), wait_before, wait_after);
}

void StepScheduler::state_queue_wait_player(GameState::Operation f, double wait_before,
                                            double wait_after) {
  state_append(states_, std::move(f), wait_before, wait_after).wait_player = true;
}

void StepScheduler::wait_player_clear() {
  if (state_current_ != nullptr) state_current_->wait_player = false;
}

void StepScheduler::state_process(double delta) {
  // Climb out of finished steps.
  while (state_current_ != nullptr && state_current_->can_proceed() &&
         state_current_->callees_taken())
    state_current_ = state_current_->caller;

  // Take one step: the next nested step of a finished step, else the next main-list step.
  if (state_current_ != nullptr) {
    if (state_current_->can_proceed()) {
      GameState& parent = *state_current_;
      state_current_ = parent.callees[parent.callee_i].get();
      ++parent.callee_i;
    }
  } else if (state_i_ < states_.size()) {
    state_current_ = states_[state_i_].get();
    ++state_i_;
  }
  if (state_current_ == nullptr) return;

  GameState& state = *state_current_;
  if (!state.executed) {
    if (state.wait_before > engine::TIME_EPSILON) {
      state.wait_before -= delta;
    } else {
      // The operation may queue steps onto this one and grow the lists; `state` stays put.
      if (state.f) state.f();
      state.executed = true;
    }
  }
  if (state.executed && state.wait_after > engine::TIME_EPSILON) state.wait_after -= delta;
}
