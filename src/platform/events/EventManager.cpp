#include "platform/events/EventManager.h"

namespace platform {

Subscription EventManager::StartListening(std::string_view name, std::function<void()> listener) {
  auto found = events_.find(name);
  if (found == events_.end()) found = events_.emplace(std::string(name), ListenerList<>{}).first;
  return found->second.Add(std::move(listener));
}

void EventManager::TriggerEvent(std::string_view name) {
  const auto found = events_.find(name);
  // Map entries are never erased, so the list outlives a dispatch that adds other names.
  if (found != events_.end()) found->second.Dispatch();
}

std::size_t EventManager::ListenerCount(std::string_view name) const {
  const auto found = events_.find(name);
  return found == events_.end() ? 0 : found->second.Size();
}

}  // namespace platform
