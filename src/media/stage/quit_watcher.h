// QuitWatcher: a node that ends the frame loop from outside the game: when a flag set by a
// signal handler (SIGINT, SIGTERM) goes up, or after a given number of frames for a bounded
// run (the headless check of the build, the tests of the real loop).
#pragma once

#include <atomic>

#include "engine/scene/node.h"

class QuitWatcher : public engine::Node {
 public:
  // `frame_limit` 0: no limit. `quit_flag` may be null.
  QuitWatcher(long frame_limit, const std::atomic<bool>* quit_flag);

  void process(double delta) override;

 private:
  long frames_left_;
  const std::atomic<bool>* quit_flag_;
};
