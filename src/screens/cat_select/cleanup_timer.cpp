/*
 * Counts the remaining time down by delta, zeroing it before timeout fires so that a handler may
 * call start() again.
 */
#include "screens/cat_select/cleanup_timer.h"

#include "engine/scene/time_epsilon.h"

void CleanupTimer::process(double delta) {
  if (is_stopped()) return;
  time_left_ -= delta;
  if (time_left_ > engine::TIME_EPSILON) return;
  time_left_ = 0.0;
  timeout.emit();
}
