#pragma once
// Listeners called in subscription order. Dispatch works on a snapshot, so listeners may
// subscribe or unsubscribe (themselves or others) while it runs: one removed during a dispatch
// is not called afterwards, one added during a dispatch first hears the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Subscription.h"

namespace platform {

template <class... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  Subscription Add(Listener listener) {
    auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
    entries_->push_back(entry);
    std::weak_ptr<std::vector<std::shared_ptr<Entry>>> weakEntries = entries_;
    std::weak_ptr<Entry> weakEntry = entry;
    return Subscription([weakEntries, weakEntry] {
      auto entries = weakEntries.lock();
      auto target = weakEntry.lock();
      if (!entries || !target) return;
      target->alive = false;
      std::erase(*entries, target);
    });
  }

  void Dispatch(Args... args) const {
    const auto snapshot = *entries_;
    for (const auto& entry : snapshot) {
      if (entry->alive) entry->listener(args...);
    }
  }

  bool Empty() const { return entries_->empty(); }
  std::size_t Size() const { return entries_->size(); }

 private:
  struct Entry {
    Listener listener;
    bool alive;
  };
  std::shared_ptr<std::vector<std::shared_ptr<Entry>>> entries_ =
      std::make_shared<std::vector<std::shared_ptr<Entry>>>();
};

}  // namespace platform
