// CleanupTimer: a countdown node that a screen restarts whenever it wants a tidy-up later; it
// emits `timeout` once when the time runs out, and stands still while stopped. It counts in the
// process phase, so it follows the tree's pause like the screen that holds it.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

class CleanupTimer : public engine::Node {
 public:
  explicit CleanupTimer(std::string name = "CleanupTimer") : Node(std::move(name)) {}

  engine::Signal<> timeout;

  double wait_time = 1.0;

  // Counts `wait_time` again from now.
  void start() { time_left_ = wait_time; }
  void stop() { time_left_ = 0.0; }
  bool is_stopped() const { return time_left_ <= 0.0; }
  double get_time_left() const { return time_left_; }

  void process(double delta) override;

 private:
  double time_left_ = 0.0;
};
