// Signal<Args...>: a synchronous event with any number of connected handlers.
//
//   engine::Signal<int> coins_changed;
//   coins_changed.connect(this, [this](int coins) { label_update(coins); });  // ends with `this`
//   auto connection = coins_changed.connect([](int) { ... });                  // ends on
//   disconnect coins_changed.emit(5);
//
// Rules that the game relies on:
// - Handlers run in connection order, on the emitting thread, before emit() returns.
// - A connection made with a receiver Object ends when that receiver is destroyed.
// - During an emission it is safe to connect (the new handler runs from the next emission on),
//   to disconnect (a disconnected handler that has not run yet is skipped), to destroy a
//   receiver (its handlers are skipped), and even to destroy the signal itself.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

namespace signal_detail {

struct SlotBase {
  bool connected = true;
  bool bound = false;  // true when tied to a receiver's life
  bool once = false;   // disconnects itself before its first call
  std::weak_ptr<void> receiver;

  bool alive() const { return connected && !(bound && receiver.expired()); }
};

struct StateBase {
  int emitting = 0;
  bool needs_compaction = false;
};

}  // namespace signal_detail

// Handle of one connection; copying it refers to the same connection.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<signal_detail::SlotBase> slot,
             std::weak_ptr<signal_detail::StateBase> state)
      : slot_(std::move(slot)), state_(std::move(state)) {}

  void disconnect() {
    if (auto slot = slot_.lock()) {
      slot->connected = false;
      if (auto state = state_.lock()) state->needs_compaction = true;
    }
    slot_.reset();
  }
  bool connected() const {
    auto slot = slot_.lock();
    return slot && slot->alive();
  }

 private:
  std::weak_ptr<signal_detail::SlotBase> slot_;
  std::weak_ptr<signal_detail::StateBase> state_;
};

// Flags of connect(): ONE_SHOT disconnects a handler the first time it runs.
enum ConnectFlags { CONNECT_DEFAULT = 0, CONNECT_ONE_SHOT = 1 };

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { disconnect_all(); }

  // A handler that lasts until it is disconnected or the signal is destroyed.
  Connection connect(Handler handler, int flags = CONNECT_DEFAULT) {
    return add(std::move(handler), nullptr, flags);
  }
  // A handler that also ends when `receiver` is destroyed.
  Connection connect(const Object* receiver, Handler handler, int flags = CONNECT_DEFAULT) {
    return add(std::move(handler), receiver, flags);
  }
  // A member function of the receiver.
  template <class R>
  Connection connect(R* receiver, void (R::*method)(Args...), int flags = CONNECT_DEFAULT) {
    return add([receiver, method](Args... args) { (receiver->*method)(args...); }, receiver, flags);
  }

  // Ends every connection made with `receiver`.
  void disconnect(const Object* receiver) {
    auto life = receiver->life();
    for (auto& slot : state_->slots) {
      if (slot->bound && !slot->receiver.owner_before(life) && !life.owner_before(slot->receiver))
        slot->connected = false;
    }
    state_->needs_compaction = true;
    compact();
  }
  void disconnect_all() {
    for (auto& slot : state_->slots) slot->connected = false;
    state_->needs_compaction = true;
    compact();
  }

  bool is_connected(const Object* receiver) const {
    auto life = receiver->life();
    for (const auto& slot : state_->slots) {
      if (slot->alive() && slot->bound && !slot->receiver.owner_before(life) &&
          !life.owner_before(slot->receiver))
        return true;
    }
    return false;
  }
  std::size_t connection_count() const {
    std::size_t count = 0;
    for (const auto& slot : state_->slots) count += slot->alive() ? 1 : 0;
    return count;
  }

  void emit(Args... args) const {
    // The state outlives the signal for as long as this emission runs.
    std::shared_ptr<State> state = state_;
    const std::size_t count = state->slots.size();
    ++state->emitting;
    for (std::size_t i = 0; i < count && i < state->slots.size(); ++i) {
      std::shared_ptr<Slot> slot = state->slots[i];
      if (!slot->alive()) {
        state->needs_compaction = true;
        continue;
      }
      if (slot->once) {
        slot->connected = false;
        state->needs_compaction = true;
      }
      slot->handler(args...);
    }
    --state->emitting;
    compact_state(*state);
  }

 private:
  struct Slot : signal_detail::SlotBase {
    Handler handler;
  };
  struct State : signal_detail::StateBase {
    std::vector<std::shared_ptr<Slot>> slots;
  };

  Connection add(Handler handler, const Object* receiver, int flags) {
    auto slot = std::make_shared<Slot>();
    slot->handler = std::move(handler);
    slot->once = (flags & CONNECT_ONE_SHOT) != 0;
    if (receiver) {
      slot->bound = true;
      slot->receiver = receiver->life();
    }
    state_->slots.push_back(slot);
    return Connection(slot, state_);
  }

  void compact() { compact_state(*state_); }
  static void compact_state(State& state) {
    if (state.emitting > 0 || !state.needs_compaction) return;
    std::erase_if(state.slots, [](const std::shared_ptr<Slot>& slot) { return !slot->alive(); });
    state.needs_compaction = false;
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
