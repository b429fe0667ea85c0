#pragma once
#include <chrono>
#include <cstdint>

namespace platform {

struct HttpOptions {
  std::chrono::milliseconds timeout{0};  // whole request; 0: no limit
  std::chrono::milliseconds connectTimeout{15'000};
  std::chrono::seconds stallTimeout{30};  // no data for this long fails; 0: never
  // Body size cap, for texts and files alike: a reply announcing more is refused before its body
  // arrives, and a body that grows past it is cut. Downloads into files set their own.
  std::int64_t maxBytes = 32LL * 1024 * 1024;
};

}  // namespace platform
