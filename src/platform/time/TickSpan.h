#pragma once
#include <chrono>
#include <cstdint>
#include <ratio>

namespace platform {

// A span of date-time ticks (100 ns), the unit of `DateTime`.
using TickSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace platform
