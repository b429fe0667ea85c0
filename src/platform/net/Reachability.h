#pragma once

namespace platform {

// Whether the device can reach the network at all (not whether a given server answers).
class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool Reachable() const = 0;
};

}  // namespace platform
