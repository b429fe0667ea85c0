#pragma once
// The string-keyed event manager: game events without payload. Triggering calls the current
// listeners of the name in subscription order; an event nobody hears is simply dropped.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/ListenerList.h"
#include "platform/Subscription.h"

namespace platform {

class EventManager {
 public:
  Subscription StartListening(std::string_view name, std::function<void()> listener);
  void TriggerEvent(std::string_view name);
  std::size_t ListenerCount(std::string_view name) const;

 private:
  std::map<std::string, ListenerList<>, std::less<>> events_;
};

}  // namespace platform
