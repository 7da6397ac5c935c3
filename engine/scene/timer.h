// SceneTreeTimer: a one-shot countdown made by SceneTree::create_timer.
//
//   tree->create_timer(0.25)->timeout.connect(this, [this] { hat_add(next); });
//
// The tree owns the timer and counts it down in the timer phase of each frame; timeout is
// emitted in the frame in which the time runs out, and the timer is dropped right after. A
// timer made with process_always false stands still while the tree is paused.
#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {

class SceneTreeTimer : public Object {
 public:
  SceneTreeTimer(double seconds, bool process_always)
      : time_left_(seconds), process_always_(process_always) {}

  Signal<> timeout;

  double get_time_left() const { return time_left_; }
  void set_time_left(double seconds) { time_left_ = seconds; }
  bool is_process_always() const { return process_always_; }
  bool is_done() const { return done_; }

 private:
  friend class SceneTree;

  // Counts down and emits timeout once the time is up; true when the timer is finished.
  bool advance(double delta, bool tree_paused);

  double time_left_;
  bool process_always_;
  bool done_ = false;
};

}  // namespace engine
