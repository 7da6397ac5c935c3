#include "engine/scene/tween.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/time_epsilon.h"

namespace engine {

// --- Tweener ---

bool Tweener::step(double& delta) {
  if (finished_) return true;
  elapsed_ += delta;
  const double active = elapsed_ - delay_;
  if (active + TIME_EPSILON < 0.0) {
    delta = 0.0;
    return false;
  }
  if (!started_) {
    started_ = true;
    on_start();
  }
  if (active + TIME_EPSILON >= duration_) {
    finished_ = true;
    delta = std::max(active - duration_, 0.0);
    on_finish();
    return true;
  }
  on_update(std::clamp(active / duration_, 0.0, 1.0));
  delta = 0.0;
  return false;
}

// --- Building ---

Tween::Tween(Node* bound) : bound_node_(bound), bound_(bound != nullptr) {}

IntervalTweener& Tween::tween_interval(double seconds) {
  return append(std::make_unique<IntervalTweener>(seconds));
}

CallbackTweener& Tween::tween_callback(std::function<void()> callback) {
  return append(std::make_unique<CallbackTweener>(std::move(callback)));
}

void Tween::append_tweener(std::unique_ptr<Tweener> tweener) {
  const bool join = !steps_.empty() && (parallel_ || next_parallel_) && !next_chain_;
  if (join) {
    steps_.back().push_back(std::move(tweener));
  } else {
    steps_.emplace_back();
    steps_.back().push_back(std::move(tweener));
  }
  next_parallel_ = false;
  next_chain_ = false;
}

Tween* Tween::set_parallel(bool parallel) {
  parallel_ = parallel;
  return this;
}

Tween* Tween::parallel() {
  next_parallel_ = true;
  next_chain_ = false;
  return this;
}

Tween* Tween::chain() {
  next_chain_ = true;
  next_parallel_ = false;
  return this;
}

Tween* Tween::set_trans(Trans trans) {
  default_trans_ = trans;
  return this;
}

Tween* Tween::set_ease(Ease ease) {
  default_ease_ = ease;
  return this;
}

// --- Playing ---

Tween* Tween::set_loops(int loops) {
  loops_ = std::max(loops, 0);
  return this;
}

Tween* Tween::set_speed_scale(double scale) {
  speed_scale_ = std::max(scale, 0.0);
  return this;
}

Tween* Tween::set_pause_mode(PauseMode mode) {
  pause_mode_ = mode;
  return this;
}

void Tween::pause() {
  running_ = false;
}

void Tween::play() {
  if (!dead_) running_ = true;
}

void Tween::kill() {
  dead_ = true;
  running_ = false;
}

bool Tween::may_process(bool tree_paused) const {
  if (pause_mode_ == PauseMode::INHERIT && bound_) {
    const Node* node = bound_node_.get();
    return node && node->can_process();  // also false while the node is outside the tree
  }
  return pause_mode_ == PauseMode::ALWAYS || !tree_paused;
}

void Tween::advance(double delta, bool tree_paused) {
  if (!is_valid() || !running_ || !may_process(tree_paused)) return;
  double left = delta * speed_scale_;
  total_elapsed_ += left;
  if (steps_.empty()) {
    // Nothing to animate: it ends at once, so flows that wait for it go on.
    dead_ = true;
    finished.emit();
    return;
  }
  // Steps that take no time (callbacks, zero durations) run on with no time left; a loop
  // that takes no time at all runs once a frame, so an endless one cannot hang the frame.
  while (true) {
    const double before = left;
    const bool ended = run_step(left);
    if (!is_valid()) return;  // a setter or callback killed it or freed its node
    loop_time_ += before - (ended ? left : 0.0);
    if (!ended) return;
    if (++current_step_ < steps_.size()) {
      if (!running_) return;
      continue;
    }
    ++loops_done_;
    if (loops_ != 0 && loops_done_ >= loops_) {
      dead_ = true;
      finished.emit();
      return;
    }
    const bool took_no_time = loop_time_ <= 0.0;
    restart_loop();
    if (took_no_time || !running_) return;
  }
}

bool Tween::run_step(double& delta) {
  // Each tweener gets the same time; the step hands on what the slowest one leaves over.
  double left_over = delta;
  bool ended = true;
  for (std::size_t i = 0; i < steps_[current_step_].size(); ++i) {
    double own = delta;
    const bool done = steps_[current_step_][i]->step(own);
    if (!is_valid()) return false;
    ended = ended && done;
    left_over = std::min(left_over, done ? own : 0.0);
  }
  delta = left_over;
  return ended;
}

void Tween::restart_loop() {
  current_step_ = 0;
  loop_time_ = 0.0;
  for (auto& step : steps_) {
    for (auto& tweener : step) tweener->reset();
  }
}

}  // namespace engine
