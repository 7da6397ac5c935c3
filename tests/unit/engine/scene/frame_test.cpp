// One frame of the tree: process order, end-of-frame calls, queued frees, pause, the loop.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

using engine::Node;
using engine::ObjectRef;
using engine::PauseMode;

// --- Process order ---

TEST_F(SceneTest, ProcessRunsInTreeOrderWithTheFrameDelta) {
  // The walk goes depth first: a node, then its children in order, then its next sibling.
  Probe* a = probe("a");
  probe("a1", a);
  probe("a2", a);
  probe("b");
  double seen = 0.0;
  a->on_process = [&](double delta) { seen = delta; };
  frames(1, 0.25);
  EXPECT_EQ(take_log(), (Log{"process a", "process a1", "process a2", "process b"}));
  EXPECT_EQ(seen, 0.25);
  EXPECT_DOUBLE_EQ(tree.get_elapsed(), 0.25);
  // The count goes up as a frame completes, so during the first frame it still reads 0.
  EXPECT_EQ(tree.get_frame(), 1u);
}

TEST_F(SceneTest, NodesAddedDuringProcessStartNextFrameAndRemovedOnesAreSkipped) {
  Probe* a = probe("a");
  Probe* b = probe("b");
  Probe* c = probe("c");
  std::unique_ptr<Node> removed;
  bool done = false;
  a->on_process = [&](double) {
    // exchange() returns the old value, so the edits below happen in the first frame only. A
    // second run would add the new nodes again and use c after it was freed.
    if (std::exchange(done, true)) return;
    probe("late", a);                            // under a node already processed
    probe("tail");                               // at the end of the order
    removed = tree.get_root()->remove_child(b);  // leaves the tree, still alive
    tree.get_root()->remove_child(c).reset();    // freed outright
  };
  frames(1);
  // b and c were still waiting for their turn when a changed the tree, so neither may log a
  // process entry. The two new nodes wait for the next frame, wherever they sit in the order.
  EXPECT_EQ(take_log(), (Log{"process a", "free c"}));
  frames(1);
  EXPECT_EQ(take_log(), (Log{"process a", "process late", "process tail"}));
  EXPECT_EQ(removed.get(), b);
}

TEST_F(SceneTest, NodeMovedDuringProcessRunsOnceThisFrame) {
  Probe* a = probe("a");
  Probe* b = probe("b");
  b->on_process = [&](double) { tree.get_root()->move_child(b, 0); };
  // A walk by live child index would go wrong here: once a moves to the end, index 1 is a again,
  // so a would run twice and b not at all.
  a->on_process = [&](double) { tree.get_root()->move_child(a, -1); };
  frames(1);
  EXPECT_EQ(take_log(), (Log{"process a", "process b"}));
}

TEST_F(SceneTest, SetProcessOffStopsOnlyThatNode) {
  Probe* a = probe("a");
  probe("a1", a);
  // Switching a off does not carry over to its children, so a1 still runs.
  a->set_process(false);
  frames(1);
  EXPECT_EQ(take_log(), (Log{"process a1"}));
  EXPECT_FALSE(a->is_processing());
}

// --- End of the frame ---

TEST_F(SceneTest, DeferredCallsRunInQueueOrderAfterProcessBeforeFrees) {
  Probe* a = probe("a");
  probe("b");
  a->on_process = [&](double) {
    // The free is requested before any of the calls are queued, yet it comes last: the queue of
    // calls is emptied first, including call 3, which is added while the queue is being run.
    a->queue_free();
    tree.call_deferred([&] {
      log.push_back("call 1");
      tree.call_deferred([&] { log.push_back("call 3 (queued by call 1)"); });
    });
    tree.call_deferred([&] { log.push_back("call 2"); });
  };
  frames(1);
  EXPECT_EQ(take_log(), (Log{"process a", "process b", "call 1", "call 2",
                             "call 3 (queued by call 1)", "free a"}));
  frames(1);
  EXPECT_EQ(take_log(), (Log{"process b"}));
}

TEST_F(SceneTest, DeferredCallsQueuedBetweenFramesRunAtTheNextFrameEnd) {
  tree.call_deferred([&] { log.push_back("call"); });
  probe("a");
  EXPECT_TRUE(log.empty());
  frames(1);
  EXPECT_EQ(take_log(), (Log{"process a", "call"}));
}

TEST_F(SceneTest, BoundDeferredCallIsDroppedWhenItsNodeWasFreedFirst) {
  Probe* a = probe("a");
  Probe* b = probe("b");
  tree.call_deferred(a, [&] { log.push_back("call for a"); });
  // When the queue runs, a is still alive for its first call. This call then frees it, so the
  // second call bound to a finds its node gone and is dropped, while the unbound one after it
  // still runs.
  tree.call_deferred(b, [&] {
    log.push_back("call for b");
    tree.get_root()->remove_child(a).reset();  // freed before its second call comes up
  });
  tree.call_deferred(a, [&] { log.push_back("second call for a"); });
  tree.call_deferred(nullptr, [&] { log.push_back("unbound"); });
  frames(1);
  EXPECT_EQ(take_log(),
            (Log{"process a", "process b", "call for a", "call for b", "free a", "unbound"}));
}

// --- Queued frees ---

TEST_F(SceneTest, QueueFreeIsSafeTwiceAndTakesTheChildren) {
  Probe* a = probe("a");
  probe("a1", a);
  // The handle reads as false once its node is gone, which lets the test ask about a without
  // touching freed memory.
  ObjectRef<Node> ref(a);
  a->queue_free();
  a->queue_free();
  EXPECT_TRUE(a->is_queued_for_deletion());
  EXPECT_TRUE(ref);  // still there until the end of the frame
  frames(1);
  EXPECT_FALSE(ref);
  // The parent's entry comes first because Probe's destructor body runs before the Node base
  // releases the children.
  EXPECT_EQ(take_log(), (Log{"free a", "free a1"}));  // queued nodes no longer process
  EXPECT_EQ(tree.get_root()->get_child_count(), 0);
}

TEST_F(SceneTest, NodeFreedInsideItsOwnProcess) {
  Probe* a = probe("a");
  Probe* kid = probe("kid", a);
  probe("b");
  a->on_process = [&](double) { a->queue_free(); };
  // Only the child logs its notices, which is why there is an "exit kid" entry but none for a.
  kid->log_notices = true;
  frames(1);
  // Its child, queued with it, is not processed either.
  EXPECT_EQ(take_log(), (Log{"process a", "process b", "exit kid", "free a", "free kid"}));
}

TEST_F(SceneTest, NodeFreedOutrightInsideItsOwnProcessStopsTheRestOfItsSubtree) {
  Probe* a = probe("a");
  probe("kid", a);
  probe("b");
  // The node is destroyed while its own process() is still on the stack, so nothing after the
  // reset() may touch it. The child goes with it before its turn comes, and the walk must carry on
  // with b.
  a->on_process = [&](double) { tree.get_root()->remove_child(a).reset(); };
  frames(1);
  EXPECT_EQ(take_log(), (Log{"process a", "free a", "free kid", "process b"}));
}

TEST_F(SceneTest, QueueFreeInsideASignalHandlerEmittedByTheNodeItself) {
  struct Button : Probe {
    using Probe::Probe;
    engine::Signal<int> pressed;
  };
  auto* button = tree.get_root()->add_child(std::make_unique<Button>("button", &log));
  // The first handler only queues the free, so the button and its signal stay alive for the rest
  // of the emission and the second handler still logs its entry. The second frame shows that the
  // button is gone by then.
  button->pressed.connect(button, [&](int) { button->queue_free(); });
  button->pressed.connect([&](int n) { log.push_back("pressed " + std::to_string(n)); });
  button->on_process = [&](double) { button->pressed.emit(7); };
  frames(2);
  EXPECT_EQ(take_log(), (Log{"process button", "pressed 7", "free button"}));
}

TEST_F(SceneTest, QueuedNodeRemovedFromTheTreeIsStillFreed) {
  Probe* a = probe("a");
  Probe* b = probe("b");
  Probe* moved = probe("moved", a);
  ObjectRef<Node> ref(a);
  a->queue_free();
  EXPECT_EQ(tree.get_root()->remove_child(a), nullptr);  // not handed back: it is to be freed
  EXPECT_TRUE(ref);
  // Its parent has already left the tree, so this node is queued while outside it. That is why the
  // next line gets ownership back, unlike the removal of a above.
  moved->queue_free();
  b->add_child(a->remove_child(moved));  // handed back (outside the tree), added elsewhere
  frames(1);
  EXPECT_FALSE(ref);
  // Being queued stops moved from processing under its new parent. The frees run in the order they
  // were queued, a before moved.
  EXPECT_EQ(take_log(), (Log{"process b", "free a", "free moved"}));
}

TEST_F(SceneTest, NodeQueuedOutsideTheTreeIsFreedAfterItsFirstFrameInside) {
  auto loose = std::make_unique<Probe>("loose", &log);
  // No tree knows this node yet, so the frame below leaves it alone. The request stays with the
  // node and is honoured at the end of its first frame inside, without its process having run.
  loose->queue_free();
  frames(1);
  EXPECT_TRUE(take_log().empty());
  tree.get_root()->add_child(std::move(loose));
  frames(1);
  EXPECT_EQ(take_log(), (Log{"free loose"}));
}

TEST_F(SceneTest, ExitHandlersMayQueueMoreFreesWhichRunInTheSameFlush) {
  Probe* a = probe("a");
  Probe* b = probe("b");
  Probe* c = probe("c");
  // The flush starts with a and c queued. Freeing a queues b behind c, giving the order a, c, b.
  // The call queued while b exits comes after this frame's calls have run, so it waits for the
  // next frame.
  a->tree_exiting.connect([&] { b->queue_free(); });
  b->tree_exiting.connect([&] { tree.call_deferred([&] { log.push_back("next frame"); }); });
  a->queue_free();
  c->queue_free();
  frames(1);
  EXPECT_EQ(take_log(), (Log{"process b", "free a", "free c", "free b"}));
  frames(1);
  EXPECT_EQ(take_log(), (Log{"next frame"}));
}

// --- Pause ---

TEST_F(SceneTest, PausedTreeStopsPausableNodesAndRunsAlwaysNodes) {
  Probe* menu = probe("menu");
  menu->set_pause_mode(PauseMode::ALWAYS);
  probe("menu_item", menu);  // INHERIT from an ALWAYS parent
  // An explicit mode ends the inheritance from menu, and frozen_item takes its mode from this
  // nearer ancestor.
  Probe* frozen = probe("frozen", menu);
  frozen->set_pause_mode(PauseMode::PAUSABLE);
  probe("frozen_item", frozen);
  Probe* game = probe("game");  // INHERIT up to the root: pausable
  probe("game_item", game);

  tree.set_paused(true);
  frames(1);
  EXPECT_EQ(take_log(), (Log{"process menu", "process menu_item"}));
  EXPECT_TRUE(menu->can_process());
  EXPECT_FALSE(game->can_process());

  tree.set_paused(false);
  frames(1);
  // All six probes run once the pause is lifted.
  EXPECT_EQ(take_log().size(), 6u);
  EXPECT_TRUE(game->can_process());
}

TEST_F(SceneTest, NodeOutsideTheTreeCannotProcess) {
  Node loose;
  loose.set_pause_mode(PauseMode::ALWAYS);
  EXPECT_FALSE(loose.can_process());
}

// --- The loop ---

TEST_F(SceneTest, RunStepsClockTimeUntilQuitWithAFrameCap) {
  // With a cap of 10 frames a second each frame takes 0.1 s. The first delta is 0, as there is no
  // earlier frame to measure from, so the four deltas add up to 0.3. The clock still advances by
  // 0.4, to 100.4, because the last frame is waited out too.
  engine::ManualClock clock(100.0);
  tree.set_max_fps(10);
  std::vector<double> deltas;
  Probe* a = probe("a");
  a->on_process = [&](double delta) {
    deltas.push_back(delta);
    if (deltas.size() == 4) tree.quit();
  };
  bool drawn_after_quit = false;
  tree.set_draw_hook([&] { drawn_after_quit = tree.is_quit_requested(); });
  tree.run(clock);
  ASSERT_EQ(deltas.size(), 4u);
  EXPECT_EQ(deltas[0], 0.0);
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(deltas[i], 0.1, 1e-9);
  EXPECT_TRUE(drawn_after_quit);  // the frame that asked to quit still finishes
  EXPECT_NEAR(clock.now(), 100.4, 1e-9);
}

TEST_F(SceneTest, HooksFrameTheFrameAndMayReplaceThemselves) {
  Probe* a = probe("a");
  a->on_process = [&](double) { tree.call_deferred([&] { log.push_back("deferred"); }); };
  tree.set_input_hook([&] {
    log.push_back("input");
    // Replacing the hook from inside itself takes effect in the next frame; the running one
    // finishes first.
    tree.set_input_hook([&] { log.push_back("input 2"); });
  });
  tree.set_draw_hook([&] { log.push_back("draw"); });
  frames(2);
  EXPECT_EQ(take_log(), (Log{"input", "process a", "deferred", "draw", "input 2", "process a",
                             "deferred", "draw"}));
}

TEST_F(SceneTest, SteppingFromInsideAFrameIsRefused) {
  engine::log_sink_set([](engine::LogLevel, std::string_view) {});
  Probe* a = probe("a");
  // If this were not refused, the nested step would process a again, which would step again
  // without end.
  a->on_process = [&](double) { tree.step(1.0); };
  frames(1);
  engine::log_sink_set({});
  EXPECT_EQ(take_log(), (Log{"process a"}));
  EXPECT_EQ(tree.get_frame(), 1u);
}

}  // namespace
}  // namespace scene_test
