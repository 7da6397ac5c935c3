/*
 * Checks in what order a signal runs its handlers and what ends a connection. Handlers write to
 * locals captured by reference, and the tests compare those after emitting, so a skipped, repeated
 * or misplaced call shows up. Several tests change the signal from inside a running handler, by
 * connecting, disconnecting, emitting again or destroying the receiver or the signal's owner. The
 * last test covers the weak reference to an object.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Object;
using engine::Signal;

struct Receiver : Object {
  // Owned by the test; it must be set before the first emission, because on_value dereferences it
  // unchecked.
  std::vector<int>* log = nullptr;
  int id = 0;
  // Packs receiver and value into one number: id 1 with value 5 logs 105.
  void on_value(int value) { log->push_back(id * 100 + value); }
};

TEST(Signal, RunsHandlersInConnectionOrderWithArguments) {
  Signal<int, std::string> signal;
  std::vector<std::string> seen;
  signal.connect([&](int n, std::string s) { seen.push_back("a" + std::to_string(n) + s); });
  signal.connect([&](int n, std::string s) { seen.push_back("b" + std::to_string(n) + s); });
  signal.emit(1, "x");
  EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST(Signal, ConnectionEndsWithItsReceiver) {
  Signal<int> signal;
  std::vector<int> log;
  auto receiver = std::make_unique<Receiver>();
  receiver->log = &log;
  receiver->id = 1;
  signal.connect(receiver.get(), &Receiver::on_value);
  signal.emit(5);
  receiver.reset();
  signal.emit(6);
  EXPECT_EQ(log, std::vector<int>{105});
  EXPECT_EQ(signal.connection_count(), 0u);
}

TEST(Signal, ReceiverFreedInsideItsOwnHandlerIsSafe) {
  Signal<int> signal;
  std::vector<int> log;
  auto receiver = std::make_unique<Receiver>();
  Receiver* raw = receiver.get();
  // emit(1) logs 1, frees the receiver, skips the second handler and still reaches the third,
  // which has no receiver, for 2001. emit(2) then logs just 2002.
  signal.connect(raw, [&](int value) {
    log.push_back(value);
    receiver.reset();  // the receiver dies while its handler runs
  });
  signal.connect(raw, [&](int value) { log.push_back(1000 + value); });  // skipped: receiver gone
  signal.connect([&](int value) { log.push_back(2000 + value); });
  signal.emit(1);
  signal.emit(2);
  EXPECT_EQ(log, (std::vector<int>{1, 2001, 2002}));
}

TEST(Signal, ConnectDuringEmissionRunsFromTheNextEmission) {
  Signal<> signal;
  int late_calls = 0;
  // The second emission runs the handler added by the first and adds another that must wait in
  // turn, hence one late call and not two.
  signal.connect([&] { signal.connect([&] { ++late_calls; }); });
  signal.emit();
  EXPECT_EQ(late_calls, 0);
  signal.emit();
  EXPECT_EQ(late_calls, 1);
}

TEST(Signal, DisconnectDuringEmissionSkipsHandlersNotYetRun) {
  Signal<> signal;
  std::vector<int> log;
  // Declared before the handler that captures it, and assigned once connect has returned the
  // connection.
  engine::Connection second;
  signal.connect([&] {
    log.push_back(1);
    second.disconnect();
  });
  second = signal.connect([&] { log.push_back(2); });
  signal.connect([&] { log.push_back(3); });
  signal.emit();
  signal.emit();
  EXPECT_EQ(log, (std::vector<int>{1, 3, 1, 3}));
  EXPECT_FALSE(second.connected());
}

TEST(Signal, HandlerMayDisconnectItself) {
  Signal<> signal;
  int calls = 0;
  engine::Connection self;
  self = signal.connect([&] {
    ++calls;
    self.disconnect();
  });
  signal.emit();
  signal.emit();
  EXPECT_EQ(calls, 1);
}

TEST(Signal, SignalDestroyedDuringEmissionIsSafe) {
  // The signal is a member of the object, so resetting the object from a handler destroys the
  // signal in the middle of its own emit.
  struct Emitter : Object {
    Signal<> fired;
  };
  auto emitter = std::make_unique<Emitter>();
  std::vector<int> log;
  emitter->fired.connect([&] {
    log.push_back(1);
    emitter.reset();
  });
  emitter->fired.connect([&] { log.push_back(2); });
  emitter->fired.emit();
  EXPECT_EQ(log, std::vector<int>{1});
}

TEST(Signal, NestedEmissionAndOneShot) {
  Signal<int> signal;
  std::vector<int> log;
  signal.connect(
      [&](int depth) {
        log.push_back(depth);
        // Emits before the outer emission reaches the one-shot handler. Depths 0, 1 and 2 are
        // logged on the way in, the innermost emission logs 102, and the outer two find the
        // one-shot gone, so 101 and 100 never appear.
        if (depth < 2) signal.emit(depth + 1);
      },
      engine::CONNECT_DEFAULT);
  signal.connect([&](int depth) { log.push_back(100 + depth); }, engine::CONNECT_ONE_SHOT);
  signal.emit(0);
  // The one-shot handler runs once, in the innermost emission that reaches it first.
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 102}));
}

TEST(Signal, DisconnectByReceiverLeavesOthers) {
  Signal<int> signal;
  std::vector<int> log;
  Receiver a, b;
  a.log = b.log = &log;
  a.id = 1;
  b.id = 2;
  signal.connect(&a, &Receiver::on_value);
  signal.connect(&b, &Receiver::on_value);
  EXPECT_TRUE(signal.is_connected(&a));
  signal.disconnect(&a);
  EXPECT_FALSE(signal.is_connected(&a));
  // Only b is left, giving 2 * 100 + 7 = 207.
  signal.emit(7);
  EXPECT_EQ(log, std::vector<int>{207});
}

TEST(ObjectRef, ExpiresWithItsObject) {
  auto object = std::make_unique<Receiver>();
  engine::ObjectRef<Receiver> ref(object.get());
  EXPECT_EQ(ref.get(), object.get());
  object.reset();
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FALSE(ref);
}

}  // namespace
