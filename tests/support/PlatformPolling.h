#pragma once
// Polls the installed services until a condition holds, in a bounded loop (never a timed test:
// the bound only keeps a broken transfer from hanging the run).
#include <chrono>
#include <functional>
#include <thread>

#include "platform/Services.h"

namespace platform::fakes {

inline bool PollUntil(Services& services, const std::function<bool()>& condition, int maxPolls = 20000) {
  for (int i = 0; i < maxPolls; ++i) {
    if (condition()) return true;
    services.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return condition();
}

}  // namespace platform::fakes
