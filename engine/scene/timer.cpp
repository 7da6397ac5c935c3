/*
 * Counts a timer down by frame time and emits timeout once.
 */
#include "engine/scene/timer.h"

#include "engine/scene/time_epsilon.h"

namespace engine {

bool SceneTreeTimer::advance(double delta, bool tree_paused) {
  if (done_) return true;
  if (tree_paused && !process_always_) return false;
  time_left_ -= delta;
  if (time_left_ > TIME_EPSILON) return false;
  time_left_ = 0.0;
  // Set before the emit, so handlers already see is_done() true.
  done_ = true;
  timeout.emit();
  return true;
}

}  // namespace engine
