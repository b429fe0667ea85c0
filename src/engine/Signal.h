#pragma once
// Events: a signal calls its connected functions in connection order. Functions connected
// during a dispatch wait for the next one; functions disconnected during a dispatch are not
// called. A connection made with an owner ends when the owner is removed.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<void> state, std::function<void()> disconnect)
      : state_(std::move(state)), disconnect_(std::move(disconnect)) {}
  // Safe after the signal is gone.
  void Disconnect() {
    if (!state_.expired() && disconnect_) disconnect_();
    disconnect_ = nullptr;
  }

 private:
  std::weak_ptr<void> state_;
  std::function<void()> disconnect_;
};

// Disconnects when it goes out of scope.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : connection_(std::move(c)) {}  // NOLINT
  ScopedConnection(ScopedConnection&&) = default;
  ScopedConnection& operator=(ScopedConnection&& other) {
    connection_.Disconnect();
    connection_ = std::move(other.connection_);
    return *this;
  }
  ~ScopedConnection() { connection_.Disconnect(); }
  void Disconnect() { connection_.Disconnect(); }

 private:
  Connection connection_;
};

template <class... Args>
class Signal {
 public:
  using Function = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Connection Connect(Function fn) { return Add(std::move(fn), nullptr); }
  // Ends when `owner` is removed.
  Connection Connect(const Object& owner, Function fn) { return Add(std::move(fn), owner.Control()); }

  void DisconnectAll() {
    for (auto& slot : state_->slots) slot->connected = false;
    Compact();
  }

  void Emit(Args... args) {
    auto state = state_;  // the signal may be destroyed by a listener
    ++state->depth;
    const size_t count = state->slots.size();
    for (size_t i = 0; i < count; ++i) {
      std::shared_ptr<Slot> slot = state->slots[i];
      if (!slot->connected) continue;
      if (slot->has_owner && !(slot->owner && slot->owner->alive)) {
        slot->connected = false;
        continue;
      }
      slot->fn(args...);
    }
    if (--state->depth == 0) CompactState(*state);
  }
  void operator()(Args... args) { Emit(std::forward<Args>(args)...); }

  // Live connections.
  size_t Count() const {
    size_t n = 0;
    for (auto& slot : state_->slots) {
      if (slot->connected && (!slot->has_owner || (slot->owner && slot->owner->alive))) ++n;
    }
    return n;
  }

 private:
  struct Slot {
    uint64_t id;
    Function fn;
    std::shared_ptr<ObjectControl> owner;
    bool has_owner;
    bool connected = true;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    uint64_t next_id = 1;
    int depth = 0;
  };

  Connection Add(Function fn, std::shared_ptr<ObjectControl> owner) {
    auto slot = std::make_shared<Slot>(Slot{state_->next_id++, std::move(fn), owner, owner != nullptr});
    state_->slots.push_back(slot);
    std::weak_ptr<State> weak = state_;
    std::weak_ptr<Slot> weak_slot = slot;
    return Connection(weak, [weak, weak_slot] {
      auto state = weak.lock();
      auto s = weak_slot.lock();
      if (!state || !s) return;
      s->connected = false;
      if (state->depth == 0) CompactState(*state);
    });
  }
  void Compact() {
    if (state_->depth == 0) CompactState(*state_);
  }
  static void CompactState(State& state) {
    std::erase_if(state.slots, [](const std::shared_ptr<Slot>& s) {
      return !s->connected || (s->has_owner && !(s->owner && s->owner->alive));
    });
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
