#pragma once
// A connection to a listener list. Destroying (or disconnecting) it removes the listener, so a
// component that keeps its subscriptions as members is unsubscribed when it goes. It holds the
// list only weakly: outliving the list is harmless.
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Subscription(Subscription&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Disconnect();
      disconnect_ = std::exchange(other.disconnect_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Disconnect(); }

  bool Connected() const { return static_cast<bool>(disconnect_); }
  void Disconnect() {
    if (auto disconnect = std::exchange(disconnect_, {})) disconnect();
  }

 private:
  std::function<void()> disconnect_;
};

}  // namespace platform
