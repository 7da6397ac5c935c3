/*
 * Checks the one-shot timers a scene tree creates and owns: the frame they fire on, how a pause
 * holds them, and their place within a frame. The tree drops a timer once it has fired, so a test
 * that looks at one afterwards goes through an ObjectRef.
 */
#include "engine/scene/timer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

using engine::ObjectRef;
using engine::SceneTreeTimer;

TEST_F(SceneTest, TimerFiresOnceOnTheFrameItsTimeRunsOut) {
  struct Case {
    double seconds;
    int frame;  // 1-based frame of frames of 0.1 s on which it fires
  };
  // 0.25 s is not reached after two frames (0.2) but is after three. Eight steps of 0.1 add up to
  // slightly less than 0.8, so an exact comparison would fire that case a frame late.
  for (const Case c : {Case{0.25, 3}, Case{0.3, 3}, Case{0.1, 1}, Case{0.0, 1}, Case{0.8, 8}}) {
    SCOPED_TRACE(c.seconds);
    int fired_on = 0, calls = 0;
    SceneTreeTimer* timer = tree.create_timer(c.seconds);
    timer->timeout.connect([&] {
      // The frame count goes up only when a frame completes, hence the one added here. The cases
      // share one tree, so start is subtracted below.
      fired_on = static_cast<int>(tree.get_frame()) + 1;
      ++calls;
    });
    ObjectRef<SceneTreeTimer> ref(timer);
    const auto start = static_cast<int>(tree.get_frame());
    frames(10);
    EXPECT_EQ(fired_on - start, c.frame);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ref);  // dropped once fired
  }
}

TEST_F(SceneTest, TimersThatDoNotProcessAlwaysWaitOutThePause) {
  int always = 0, pausable = 0;
  tree.create_timer(0.1)->timeout.connect([&] { ++always; });
  SceneTreeTimer* held = tree.create_timer(0.1, false);
  held->timeout.connect([&] { ++pausable; });
  tree.set_paused(true);
  frames(3);
  EXPECT_EQ(always, 1);
  EXPECT_EQ(pausable, 0);
  EXPECT_DOUBLE_EQ(held->get_time_left(), 0.1);
  tree.set_paused(false);
  frames(1);
  EXPECT_EQ(pausable, 1);
}

TEST_F(SceneTest, TimeoutHandlersBoundToAFreedNodeDoNotRun) {
  Probe* a = probe("a");
  SceneTreeTimer* timer = tree.create_timer(0.3);
  timer->timeout.connect(a, [&] { log.push_back("timeout for a"); });
  timer->timeout.connect([&] { log.push_back("timeout"); });
  frames(1);
  a->queue_free();
  // The node goes at the end of the second frame and the timer fires in the third.
  frames(2);
  EXPECT_EQ(take_log(), (Log{"process a", "free a", "timeout"}));
}

TEST_F(SceneTest, TimersRunBeforeTweensAndEndOfFrameCalls) {
  // Set up in the reverse of the expected order, so creation order cannot explain the result.
  tree.call_deferred([&] { log.push_back("deferred"); });
  tree.create_tween()->tween_callback([&] { log.push_back("tween"); });
  tree.create_timer(0.0)->timeout.connect([&] {
    log.push_back("timer");
    // A timer made by a timeout counts from the next frame.
    tree.create_timer(0.0)->timeout.connect([&] { log.push_back("second timer"); });
  });
  frames(2);
  EXPECT_EQ(take_log(), (Log{"timer", "tween", "deferred", "second timer"}));
}

}  // namespace
}  // namespace scene_test
