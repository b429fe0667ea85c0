#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace platform {

struct HttpOptions {
  std::chrono::milliseconds timeout{0};  // whole request; 0: no limit
  std::chrono::milliseconds connectTimeout{15'000};
  std::chrono::seconds stallTimeout{30};  // no data for this long fails; 0: never
  // Body size cap, for texts and files alike: a reply announcing more is refused before its body
  // arrives, and a body that grows past it is cut. Downloads into files set their own.
  std::int64_t maxBytes = 32LL * 1024 * 1024;
  // Only https, for the request and every redirect (for what carries personal data or comes
  // from an outside reply); otherwise http, https and file, redirects to http(s).
  bool httpsOnly = false;
  long maxRedirects = 10;  // 0: redirects are not followed (a 3xx reply is the answer)
  // A PEM file that replaces the system's trust anchors; empty: the service's own default.
  // Certificates are verified either way.
  std::string tlsCaFile;
};

}  // namespace platform
