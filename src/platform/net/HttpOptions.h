#pragma once
#include <chrono>
#include <cstdint>

namespace platform {

struct HttpOptions {
  std::chrono::milliseconds timeout{0};  // whole request; 0: no limit
  std::chrono::milliseconds connectTimeout{15'000};
  std::chrono::seconds stallTimeout{30};       // no data for this long fails; 0: never
  std::int64_t maxBytes = 32LL * 1024 * 1024;  // body size cap (texts)

  // Downloads into files (asset bundles) are larger than any text.
  static HttpOptions ForFile() {
    HttpOptions options;
    options.maxBytes = 2LL * 1024 * 1024 * 1024;
    return options;
  }
};

}  // namespace platform
