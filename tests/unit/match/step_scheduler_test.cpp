// The match room's step scheduler: which step is called in which frame, for trees of steps
// that queue further steps when they are called, and for steps queued by handlers between
// frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/match/game_state.h"

namespace {

enum class Queue { CURRENT, MAIN, WAIT_PLAYER };  // state_queue, _main, _wait_player

// A step and the steps its operation queues when it is called.
struct Step {
  std::string name;
  double wait_before = 0.0;
  double wait_after = 0.0;
  Queue queue = Queue::CURRENT;
  std::vector<Step> queues = {};
};

// A step that a handler queues before the given frame, outside any operation.
struct Outside {
  int before_frame;
  Step step;
};

struct Call {
  int frame;
  std::string name;
  bool operator==(const Call&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Call& call) {
  return out << "(" << call.frame << ", " << call.name << ")";
}

// Runs a scheduler frame by frame and records the frame of every call.
class Recorder {
 public:
  void queue(const Step& step) {
    auto f = [this, step] {
      calls.push_back({frame, step.name});
      for (const Step& queued : step.queues) queue(queued);
    };
    switch (step.queue) {
      case Queue::CURRENT:
        scheduler.state_queue(f, step.wait_before, step.wait_after);
        break;
      case Queue::MAIN:
        scheduler.state_queue_main(f, step.wait_before, step.wait_after);
        break;
      case Queue::WAIT_PLAYER:
        scheduler.state_queue_wait_player(f, step.wait_before, step.wait_after);
        break;
    }
  }
  void frame_run(double delta) {
    ++frame;
    scheduler.state_process(delta);
  }

  StepScheduler scheduler;
  int frame = 0;  // the frame being processed, from 1
  std::vector<Call> calls;
};

struct SchedulerCase {
  const char* what;
  std::vector<Step> steps;  // queued while idle, before the first frame
  std::vector<Outside> outside = {};
  double delta = 0.1;
  int frames = 12;
  std::vector<Call> expected = {};
  int player_closes_before = 0;  // the tutorial closes before this frame (0: never)
};

const std::vector<SchedulerCase> kCases = {
    {"steps without waits, queued together, take one frame each",
     {{"A"}, {"B"}},
     {},
     0.1,
     4,
     {{1, "A"}, {2, "B"}}},
    {"a wait before ends within the time's slack; the call comes in the next frame",
     {{"A", 0.6}, {"B"}},
     {},
     0.1,
     10,
     {{7, "A"}, {8, "B"}}},
    {"a wait after counts from the frame of the call",
     {{"A", 0.0, 0.6}, {"B"}},
     {},
     0.1,
     10,
     {{1, "A"}, {7, "B"}}},
    {"a long frame ends a wait at once, the call still waits for the next frame",
     {{"A", 0.3, 0.3}, {"B"}},
     {},
     1.0,
     5,
     {{2, "A"}, {3, "B"}}},
    {"nested steps run depth first in queue order, before the next main-list step",
     {{"A", 0, 0, Queue::CURRENT, {{"A1", 0, 0, Queue::CURRENT, {{"A1a"}}}, {"A2"}}}, {"B"}},
     {},
     0.1,
     8,
     {{1, "A"}, {2, "A1"}, {3, "A1a"}, {4, "A2"}, {5, "B"}}},
    {"a nested step's waits hold its later siblings",
     {{"A", 0, 0, Queue::CURRENT, {{"A1", 0.2, 0.2}, {"A2"}}}},
     {},
     0.1,
     8,
     {{1, "A"}, {4, "A1"}, {6, "A2"}}},
    {"nothing nested starts before the caller's wait after has run out",
     {{"A", 0, 0.3, Queue::CURRENT, {{"A1"}}}},
     {{2, {"B", 0, 0, Queue::MAIN}}},
     0.1,
     8,
     {{1, "A"}, {4, "A1"}, {5, "B"}}},
    {"a handler's step during a step joins that step",
     {{"A", 0, 0.2}, {"B"}},
     {{2, {"X"}}},
     0.1,
     6,
     {{1, "A"}, {3, "X"}, {4, "B"}}},
    {"a handler's step during a wait before joins the waiting step and runs after it",
     {{"A", 0.2}, {"B"}},
     {{2, {"X"}}},
     0.1,
     8,
     {{3, "A"}, {4, "X"}, {5, "B"}}},
    {"a handler's step while idle goes to the main list",
     {{"A"}},
     {{4, {"Y"}}},
     0.1,
     6,
     {{1, "A"}, {4, "Y"}}},
    {"a step queued on the main list from a nested step runs after everything queued before",
     {{"A", 0, 0, Queue::CURRENT, {{"A1", 0, 0, Queue::CURRENT, {{"X", 0, 0, Queue::MAIN}}}}},
      {"B"}},
     {},
     0.1,
     6,
     {{1, "A"}, {2, "A1"}, {3, "B"}, {4, "X"}}},
    {"a step waiting for the player holds its nested steps and every later step",
     {{"W", 0, 0, Queue::WAIT_PLAYER, {{"W1"}}}, {"B"}},
     {{3, {"C"}}},
     0.1,
     12,
     {{1, "W"}, {6, "W1"}, {7, "C"}, {8, "B"}},
     6},
    {"a step waiting for the player never finishes while the tutorial is open",
     {{"W", 0, 0, Queue::WAIT_PLAYER}, {"B"}},
     {},
     0.1,
     30,
     {{1, "W"}}},
};

TEST(StepSchedulerTest, CallsEachStepInItsFrame) {
  for (const SchedulerCase& test : kCases) {
    SCOPED_TRACE(test.what);
    Recorder run;
    for (const Step& step : test.steps) run.queue(step);
    for (int frame = 1; frame <= test.frames; ++frame) {
      for (const Outside& outside : test.outside)
        if (outside.before_frame == frame) run.queue(outside.step);
      if (test.player_closes_before == frame) run.scheduler.wait_player_clear();
      run.frame_run(test.delta);
    }
    EXPECT_EQ(run.calls, test.expected);
  }
}

// A press on a card is taken only while nothing is current: from the frame a step becomes
// current, through its call and its waits, until the frame after its last nested step.
TEST(StepSchedulerTest, BusyExactlyWhileAStepIsCurrent) {
  StepScheduler scheduler;
  std::vector<bool> busy_in_operation;
  scheduler.state_queue(
      [&] {
        busy_in_operation.push_back(scheduler.busy());
        scheduler.state_queue([&] { busy_in_operation.push_back(scheduler.busy()); });
      },
      0.1, 0.1);
  EXPECT_FALSE(scheduler.busy());  // queued, not yet taken

  std::vector<bool> busy_after_frame;
  for (int frame = 0; frame < 5; ++frame) {
    scheduler.state_process(0.1);
    busy_after_frame.push_back(scheduler.busy());
  }
  // 1: waits before; 2: called; 3: nested step called; 4: done, idle.
  EXPECT_EQ(busy_after_frame, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(busy_in_operation, (std::vector<bool>{true, true}));
}

TEST(StepSchedulerTest, DoneStepsStayInTheTree) {
  StepScheduler scheduler;
  scheduler.state_queue([&] { scheduler.state_queue([] {}); });
  scheduler.state_queue([] {});
  for (int frame = 0; frame < 4; ++frame) scheduler.state_process(0.016);

  ASSERT_EQ(scheduler.states().size(), 2u);
  const GameState& first = *scheduler.states()[0];
  ASSERT_EQ(first.callees.size(), 1u);
  EXPECT_EQ(first.callees[0]->caller, &first);
  EXPECT_TRUE(first.executed && first.callees[0]->executed && scheduler.states()[1]->executed);
  EXPECT_EQ(scheduler.state_current(), nullptr);
}

}  // namespace
