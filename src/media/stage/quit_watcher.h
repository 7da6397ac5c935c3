// QuitWatcher: a node that ends the frame loop from outside the game: when a flag set by a
// signal handler (SIGINT, SIGTERM) goes up, after a given number of frames for a bounded
// run (the headless check of the build, the tests of the real loop), or once a given screen
// takes input (the start-up benchmark: the frame that shows it, then one that reads input).
#pragma once

#include <atomic>
#include <functional>

#include "engine/scene/node.h"

class QuitWatcher : public engine::Node {
 public:
  // `frame_limit` 0: no limit. `quit_flag` may be null.
  QuitWatcher(long frame_limit, const std::atomic<bool>* quit_flag);

  // Quits at the end of the frame after the first one in which `ready` is true.
  void quit_when_ready(std::function<bool()> ready);

  void process(double delta) override;

 private:
  long frames_left_;
  const std::atomic<bool>* quit_flag_;
  std::function<bool()> ready_;
  bool ready_seen_ = false;
};
