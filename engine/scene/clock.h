// Clock: where the frame loop gets its time from.
//
// The game runs on SteadyClock; tests and headless runs use ManualClock, whose time moves only
// when told to (sleeping moves it too, so a capped loop steps exactly one frame's share).
#pragma once

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() = 0;                    // seconds from an arbitrary start
  virtual void sleep_for(double seconds) = 0;  // the frame-rate cap waits here
};

// The monotonic clock of the machine.
class SteadyClock : public Clock {
 public:
  double now() override;
  void sleep_for(double seconds) override;
};

// A virtual clock.
class ManualClock : public Clock {
 public:
  explicit ManualClock(double start = 0.0) : time_(start) {}
  double now() override { return time_; }
  void sleep_for(double seconds) override {
    if (seconds > 0.0) time_ += seconds;
  }
  void advance(double seconds) { time_ += seconds; }

 private:
  double time_;
};

}  // namespace engine
