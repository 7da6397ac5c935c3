/*
 * Checks how tweens move values over time, with frames of 0.1 s so that each intermediate value
 * can be worked out by hand. Steps added to a tween run one after another unless made parallel,
 * and finished is emitted after the last. A tween made by a node follows that node's pause mode
 * and lifetime; one made by the tree is bound to no node. Sprite supplies the properties to
 * animate, and TweenTest creates sprites and counts finished emissions.
 */
#include "engine/scene/tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/easing.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

using engine::Ease;
using engine::Node;
using engine::ObjectRef;
using engine::PauseMode;
using engine::Trans;
using engine::Tween;

// Has the operators needed to blend two values as from + (to - from) * k, and to add an offset for
// relative targets.
struct Vec2 {
  double x = 0.0, y = 0.0;
  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(double k) const { return {x * k, y * k}; }
  bool operator==(const Vec2&) const = default;
};

// A view with the kinds of properties the game animates, logging each write.
class Sprite : public Probe {
 public:
  using Probe::Probe;
  double opacity = 1.0;
  Vec2 position;
  int coins = 0;

  double get_scale() const { return scale_; }
  void set_scale(double scale) {
    scale_ = scale;
    writes.push_back(scale);
  }
  // Holds setter calls only; the initial scale of 1.0 is not among them. This lets a test tell a
  // value that was reached once from one that is written again each frame.
  std::vector<double> writes;

 private:
  double scale_ = 1.0;
};

class TweenTest : public SceneTest {
 protected:
  // The parent owns the sprite, so the returned pointer is good only until the tree frees it.
  Sprite* sprite(const std::string& name = "sprite", Node* parent = nullptr) {
    if (!parent) parent = tree.get_root();
    return parent->add_child(std::make_unique<Sprite>(name, &log));
  }
  // Counts finished emissions of a tween.
  int* count_finished(Tween* tween) {
    // Each counter has its own allocation, so the address held by the handler stays valid when the
    // vector grows.
    counters_.push_back(std::make_unique<int>(0));
    int* counter = counters_.back().get();
    tween->finished.connect([counter] { ++*counter; });
    return counter;
  }

 private:
  std::vector<std::unique_ptr<int>> counters_;
};

// --- Timing on the virtual clock ---

TEST_F(TweenTest, StepLandsOnTheFrameTheClockReachesItWithTheExactTarget) {
  Sprite* s = sprite();
  Tween* tween = s->create_tween();
  // From 1.0 to 3.0 in two frames: 2.0 after the first, then 3.0.
  tween->tween_property(s, &Sprite::get_scale, &Sprite::set_scale, 3.0, 0.2);
  int* finished = count_finished(tween);
  frames(1);
  EXPECT_DOUBLE_EQ(s->get_scale(), 2.0);  // linear by default: half way
  EXPECT_EQ(*finished, 0);
  EXPECT_TRUE(tween->is_running());
  frames(1);
  // Compared exactly, because the last write must be the target itself and not a rounded blend.
  EXPECT_EQ(s->get_scale(), 3.0);
  EXPECT_EQ(*finished, 1);
  frames(3);
  // The three extra frames add no writes: a finished step leaves the property alone.
  EXPECT_EQ(s->writes, (std::vector<double>{2.0, 3.0}));
  EXPECT_EQ(*finished, 1);
}

TEST_F(TweenTest, SummedFrameTimesDoNotMakeAStepLate) {
  // Eight frames of 0.1 s add up to 0.7999999999999999.
  Sprite* s = sprite();
  s->create_tween()->tween_property(s, &Sprite::opacity, 0.0, 0.8);
  frames(7);
  EXPECT_GT(s->opacity, 0.0);
  frames(1);
  EXPECT_EQ(s->opacity, 0.0);
}

TEST_F(TweenTest, LeftOverTimeFlowsIntoTheNextStep) {
  Sprite* s = sprite();
  Tween* tween = s->create_tween();
  // Ends in the middle of the second frame. If the remaining 0.05 s were lost, the scale would
  // still be 1.0 at the check.
  tween->tween_property(s, &Sprite::opacity, 0.0, 0.15);
  tween->tween_property(s, &Sprite::get_scale, &Sprite::set_scale, 2.0, 0.1);
  frames(2);  // 0.2 s: the first step ended at 0.15, the second has run 0.05 of 0.1
  EXPECT_EQ(s->opacity, 0.0);
  EXPECT_NEAR(s->get_scale(), 1.5, 1e-9);
}

TEST_F(TweenTest, EasingShapesTheInBetweenValues) {
  Sprite* s = sprite();
  s->create_tween()
      ->tween_property(s, &Sprite::get_scale, &Sprite::set_scale, 2.0, 0.4)
      .set_trans(Trans::QUAD)
      .set_ease(Ease::OUT);
  frames(2);
  EXPECT_NEAR(s->get_scale(), 1.75, 1e-9);  // quad out at half time: 0.75 of the way
  // Set on the tween, curve and direction become the defaults for the steps added to it. Half way
  // through, cubic in has covered 0.5 * 0.5 * 0.5 = 0.125 of the way from 1 to 0.
  Tween* defaults = s->create_tween()->set_trans(Trans::CUBIC)->set_ease(Ease::IN)->parallel();
  defaults->tween_property(s, &Sprite::opacity, 0.0, 0.2);
  frames(1);
  EXPECT_NEAR(s->opacity, 1.0 - 0.125, 1e-9);
}

TEST_F(TweenTest, ValuesOfAnyTypeWithLerp) {
  Sprite* s = sprite();
  Tween* tween = s->create_tween()->set_parallel();
  tween->tween_property(s, &Sprite::position, {10.0, -20.0}, 0.2);
  tween->tween_property(s, &Sprite::coins, 5, 0.4);
  std::vector<float> seen;
  tween->tween_method([&](float v) { seen.push_back(v); }, 0.0f, 1.0f, 0.2);
  frames(1);
  EXPECT_EQ(s->position, (Vec2{5.0, -10.0}));
  EXPECT_EQ(s->coins, 1);  // 1.25 rounds to 1
  frames(3);
  EXPECT_EQ(s->coins, 5);
  // The method step ends after two frames and is not called in the two that follow, while the
  // coins go on to 0.4 s.
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
}

// --- Layout: chains, parallel steps, delays, callbacks ---

TEST_F(TweenTest, ChainedStepsRunOneAfterTheOtherParallelOnesTogether) {
  Sprite* chained = sprite("chained");
  Tween* a = chained->create_tween();
  a->tween_property(chained, &Sprite::opacity, 0.0, 0.2);
  a->tween_property(chained, &Sprite::get_scale, &Sprite::set_scale, 2.0, 0.2);

  Sprite* together = sprite("together");
  Tween* b = together->create_tween();
  b->tween_property(together, &Sprite::opacity, 0.0, 0.2);
  // parallel() joins the next step to the one before it, so both end at 0.2 s.
  b->parallel()->tween_property(together, &Sprite::get_scale, &Sprite::set_scale, 2.0, 0.2);

  Sprite* mixed = sprite("mixed");
  Tween* c = mixed->create_tween()->set_parallel();
  c->tween_property(mixed, &Sprite::opacity, 0.0, 0.2);
  c->tween_property(mixed, &Sprite::coins, 10, 0.1);
  // chain() ends the group that set_parallel() would otherwise go on extending. The new step
  // starts at 0.2 s, when the opacity is done, although the coins were ready at 0.1.
  c->chain()->tween_property(mixed, &Sprite::get_scale, &Sprite::set_scale, 2.0, 0.2);

  frames(2);
  EXPECT_EQ(chained->opacity, 0.0);
  // The first step used up exactly 0.2 s, so no time is left over for the second and the scale has
  // not moved.
  EXPECT_EQ(chained->get_scale(), 1.0);
  EXPECT_EQ(together->opacity, 0.0);
  EXPECT_EQ(together->get_scale(), 2.0);
  EXPECT_EQ(mixed->coins, 10);
  EXPECT_EQ(mixed->get_scale(), 1.0);  // waits for the slowest of the step before it
  frames(2);
  EXPECT_EQ(chained->get_scale(), 2.0);
  EXPECT_EQ(mixed->get_scale(), 2.0);
}

TEST_F(TweenTest, DelayedStepTakesItsStartValueWhenItsDelayEnds) {
  Sprite* s = sprite();
  s->create_tween()
      ->tween_property(s, &Sprite::get_scale, &Sprite::set_scale, 2.0, 0.2)
      .set_delay(0.2);
  frames(1);
  EXPECT_TRUE(s->writes.empty());
  s->set_scale(0.0);  // changed by someone else during the delay
  // The first of these frames ends the delay at 0.2 s, and the second runs half of the step: from
  // 0 towards 2 gives 1.0.
  frames(2);
  EXPECT_NEAR(s->get_scale(), 1.0, 1e-9);  // from 0, not from the 1 it had when made
  frames(1);
  EXPECT_EQ(s->get_scale(), 2.0);
}

TEST_F(TweenTest, FromAndRelativeEnds) {
  Sprite* s = sprite();
  s->position = {1.0, 1.0};
  Tween* tween = s->create_tween();
  // The opacity is already 1.0, so without from() there would be no change to see.
  tween->tween_property(s, &Sprite::opacity, 1.0, 0.2).from(0.0);
  tween->tween_property(s, &Sprite::position, {0.0, -100.0}, 0.2).as_relative();
  frames(1);
  EXPECT_NEAR(s->opacity, 0.5, 1e-9);
  frames(3);
  // The target is an offset from where the step starts: (1, 1) plus (0, -100) gives (1, -99).
  EXPECT_EQ(s->position, (Vec2{1.0, -99.0}));
}

TEST_F(TweenTest, CallbacksAndIntervalsFireOnTheirFrameInOrder) {
  Sprite* s = sprite();
  s->on_process = [&](double) { log.push_back("frame " + std::to_string(tree.get_frame())); };
  Tween* tween = s->create_tween();
  tween->tween_callback([&] { log.push_back("first"); });
  tween->tween_interval(0.2);
  tween->tween_callback([&] { log.push_back("after interval"); });
  tween->tween_callback([&] { log.push_back("delayed"); }).set_delay(0.1);
  tween->finished.connect([&] { log.push_back("finished"); });
  tree.call_deferred([&] { log.push_back("end of frame 0"); });
  frames(4);
  // At 0.1 s the interval is still running; it ends at 0.2 s in frame 1, and the delayed callback
  // comes at 0.3 s in frame 2, with finished right behind it. Within a frame, process comes first,
  // then tweens, then deferred calls.
  EXPECT_EQ(take_log(), (Log{"process sprite", "frame 0", "first", "end of frame 0",
                             "process sprite", "frame 1", "after interval", "process sprite",
                             "frame 2", "delayed", "finished", "process sprite", "frame 3"}));
}

TEST_F(TweenTest, EmptyTweenFinishesOnItsFirstFrame) {
  Tween* tween = tree.create_tween();
  int* finished = count_finished(tween);
  frames(1);
  EXPECT_EQ(*finished, 1);
}

// --- Loops ---

TEST_F(TweenTest, LoopsRepeatTheWholeSequenceThenFinishOnce) {
  Sprite* s = sprite();
  int calls = 0;
  Tween* tween = s->create_tween()->set_loops(3);
  // from() sends each round back to 1.0. Without it, later rounds would start at the target they
  // had already reached.
  tween->tween_property(s, &Sprite::get_scale, &Sprite::set_scale, 2.0, 0.1).from(1.0);
  tween->tween_callback([&] { ++calls; });
  int* finished = count_finished(tween);
  frames(2);
  EXPECT_EQ(calls, 2);
  // Each round takes one frame, so two of three are done. The third ends in the next frame, and
  // the four frames after that must add nothing.
  EXPECT_EQ(tween->get_loops_left(), 1);
  frames(5);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(*finished, 1);
}

TEST_F(TweenTest, RelativeLoopsBuildOnEachOther) {
  Sprite* s = sprite();
  // Zero loops means endless. Each round starts from the value the last one left and adds 1.0, so
  // four rounds take the opacity from 1 to 5.
  s->create_tween()->set_loops(0)->tween_property(s, &Sprite::opacity, 1.0, 0.1).as_relative();
  frames(4);
  EXPECT_NEAR(s->opacity, 5.0, 1e-9);
}

TEST_F(TweenTest, EndlessLoopThatTakesNoTimeRunsOnceAFrame) {
  int calls = 0;
  // A round without duration uses up no time, so repeating for as long as time is left would never
  // leave the frame. One round a frame is the limit.
  Tween* tween = tree.create_tween()->set_loops(0);
  tween->tween_callback([&] { ++calls; });
  frames(3);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(tween->is_running());
  EXPECT_EQ(tween->get_loops_left(), -1);
}

// --- Stopping: kill, pause, speed ---

TEST_F(TweenTest, KillFiresNothingAfterwardsAndDropsTheTween) {
  Sprite* s = sprite();
  Tween* tween = s->create_tween();
  tween->tween_property(s, &Sprite::get_scale, &Sprite::set_scale, 2.0, 0.2);
  tween->tween_callback([&] { log.push_back("callback"); });
  int* finished = count_finished(tween);
  ObjectRef<Tween> ref(tween);
  frames(1);
  tween->kill();
  EXPECT_FALSE(tween->is_running());
  frames(3);
  // The kill leaves the scale where the first frame put it, half way at 1.5, with no jump to the
  // target.
  EXPECT_EQ(s->writes, (std::vector<double>{1.5}));
  EXPECT_EQ(*finished, 0);
  EXPECT_FALSE(ref);
}

TEST_F(TweenTest, KillFromItsOwnCallbackStopsTheRestOfTheStep) {
  Sprite* s = sprite();
  Tween* tween = s->create_tween()->set_parallel();
  // Added first, so it runs before the opacity is written. That step lasts a single frame, so the
  // opacity would be 0.0 if the rest of the group still ran.
  tween->tween_callback([&] { tween->kill(); });
  tween->tween_property(s, &Sprite::opacity, 0.0, 0.1);
  tween->chain()->tween_callback([&] { log.push_back("never"); });
  frames(3);
  EXPECT_EQ(s->opacity, 1.0);
  EXPECT_EQ(take_log().size(), 3u);  // only the sprite's process
}

TEST_F(TweenTest, PauseHoldsItAndPlayGoesOn) {
  Sprite* s = sprite();
  Tween* tween = s->create_tween();
  tween->tween_property(s, &Sprite::opacity, 0.0, 0.2);
  tween->pause();
  frames(2);
  EXPECT_EQ(s->opacity, 1.0);
  // A paused tween stays valid and can go on.
  EXPECT_TRUE(tween->is_valid());
  tween->play();
  frames(1);
  // The two paused frames do not count: only 0.1 s of the 0.2 s has passed.
  EXPECT_NEAR(s->opacity, 0.5, 1e-9);
}

TEST_F(TweenTest, SpeedScaleStretchesTime) {
  Sprite* s = sprite();
  s->create_tween()->set_speed_scale(2.0)->tween_property(s, &Sprite::opacity, 0.0, 0.2);
  // One frame of 0.1 s at double speed covers the whole 0.2 s.
  frames(1);
  EXPECT_EQ(s->opacity, 0.0);
}

TEST_F(TweenTest, TweensFollowThePauseModeOfTheirNode) {
  Sprite* game = sprite("game");
  Sprite* menu = sprite("menu");
  menu->set_pause_mode(PauseMode::ALWAYS);
  // Has no pause mode of its own, so it takes ALWAYS from menu, and its tween keeps running with
  // it.
  Sprite* menu_part = sprite("part", menu);
  for (Sprite* s : {game, menu_part})
    s->create_tween()->tween_property(s, &Sprite::opacity, 0.0, 0.2);
  double unbound = 1.0, unbound_always = 1.0;
  // With no node to follow, the tween stops in a pause by default; the one below sets its own mode
  // to keep running.
  tree.create_tween()->tween_method([&](double v) { unbound = v; }, 1.0, 0.0, 0.2);
  tree.create_tween()
      ->set_pause_mode(PauseMode::ALWAYS)
      ->tween_method([&](double v) { unbound_always = v; }, 1.0, 0.0, 0.2);
  tree.set_paused(true);
  frames(1);
  EXPECT_EQ(game->opacity, 1.0);
  EXPECT_EQ(unbound, 1.0);
  EXPECT_NEAR(menu_part->opacity, 0.5, 1e-9);
  EXPECT_NEAR(unbound_always, 0.5, 1e-9);
  tree.set_paused(false);
  frames(1);
  // Half way after two frames: the paused one left no time to catch up on.
  EXPECT_NEAR(game->opacity, 0.5, 1e-9);
}

// --- Life: tweens die with their nodes ---

TEST_F(TweenTest, TweenOfAFreedNodeFiresNothing) {
  Sprite* s = sprite();
  Tween* tween = s->create_tween();
  tween->tween_property(s, &Sprite::get_scale, &Sprite::set_scale, 2.0, 0.3);
  tween->tween_callback([s] { s->set_scale(99.0); });  // would touch freed memory
  tween->finished.connect([&] { log.push_back("finished"); });
  ObjectRef<Tween> ref(tween);
  frames(1);
  s->queue_free();
  // Long enough to pass the 0.3 s of the step, so both the callback and finished would show up if
  // the tween had lived on.
  frames(5);
  EXPECT_EQ(take_log(), (Log{"process sprite", "free sprite"}));
  EXPECT_FALSE(ref);
}

TEST_F(TweenTest, NodeFreedByItsOwnTweenCallbackMidStep) {
  // The callback frees the node outright; the method after it in the same step, which does
  // not know the node, must not run.
  Sprite* s = sprite();
  Tween* tween = s->create_tween()->set_parallel();
  tween->tween_callback([&] { tree.get_root()->remove_child(s).reset(); });
  tween->tween_method([s](double v) { s->set_scale(v); }, 1.0, 2.0, 0.1);
  tween->finished.connect([&] { log.push_back("finished"); });
  frames(2);
  EXPECT_EQ(take_log(), (Log{"process sprite", "free sprite"}));
}

TEST_F(TweenTest, TweenOnAnotherTargetStopsWritingWhenTheTargetGoes) {
  Sprite* target = sprite("target");
  // Made by the tree, so losing the target does not end the tween. Only the writes stop; the step
  // still takes its time and the callback after it runs.
  Tween* tween = tree.create_tween();
  tween->tween_property(target, &Sprite::get_scale, &Sprite::set_scale, 2.0, 0.2);
  tween->tween_callback([&] { log.push_back("went on"); });
  frames(1);
  tree.get_root()->remove_child(target).reset();
  frames(2);
  EXPECT_EQ(take_log(), (Log{"process target", "free target", "went on"}));
}

TEST_F(TweenTest, NodeOutsideTheTreeHoldsItsTweens) {
  std::vector<std::string> errors;
  engine::log_sink_set([&](engine::LogLevel, std::string_view m) { errors.emplace_back(m); });
  Sprite loose("loose", &log);
  // With no tree to run it, no tween is made: the caller gets null and one error is logged.
  EXPECT_EQ(loose.create_tween(), nullptr);
  engine::log_sink_set({});
  EXPECT_EQ(errors.size(), 1u);

  Sprite* s = sprite();
  s->create_tween()->tween_property(s, &Sprite::opacity, 0.0, 0.2);
  frames(1);
  std::unique_ptr<Node> out = tree.get_root()->remove_child(s);
  // Time spent outside the tree does not count, so the opacity stays at the half way value and a
  // single frame after the return completes the step.
  frames(3);
  EXPECT_NEAR(s->opacity, 0.5, 1e-9);
  tree.get_root()->add_child(std::move(out));
  frames(1);
  EXPECT_EQ(s->opacity, 0.0);
}

TEST_F(TweenTest, TweensMadeInProcessMoveThisFrameThoseMadeByTweensNextFrame) {
  Sprite* s = sprite();
  double from_process = 0.0, from_callback = 0.0;
  bool made = false;
  s->on_process = [&](double) {
    // Keeps the second frame from making further tweens that would write to the same two
    // variables.
    if (std::exchange(made, true)) return;
    s->create_tween()->tween_method([&](double v) { from_process = v; }, 0.0, 1.0, 0.2);
    // This callback runs in the tween part of the first frame. The tween it creates waits for the
    // second frame, so its value is still 0.0 after the first and 0.5 after the second.
    s->create_tween()->tween_callback([&] {
      s->create_tween()->tween_method([&](double v) { from_callback = v; }, 0.0, 1.0, 0.2);
    });
  };
  frames(1);
  EXPECT_NEAR(from_process, 0.5, 1e-9);
  EXPECT_EQ(from_callback, 0.0);
  frames(1);
  EXPECT_NEAR(from_callback, 0.5, 1e-9);
}

}  // namespace
}  // namespace scene_test
