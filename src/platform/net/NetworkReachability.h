#pragma once
#include "platform/net/Reachability.h"

namespace platform {

// Configurable reachability: forced online, forced offline, or detected (an interface other
// than loopback is up and has an address).
class NetworkReachability final : public Reachability {
 public:
  enum class Mode { Detect, Online, Offline };

  explicit NetworkReachability(Mode mode) : mode_(mode) {}

  bool Reachable() const override;
  Mode GetMode() const { return mode_; }
  void SetMode(Mode mode) { mode_ = mode; }

 private:
  Mode mode_;
};

}  // namespace platform
