#pragma once
#include <cstdint>

namespace platform {

// The engine's uniform draws. The float form includes both ends; the integer form excludes its
// upper end and answers `min` when the range is empty (max <= min).
class Random {
 public:
  virtual ~Random() = default;
  virtual float Range(float min, float max) = 0;
  virtual std::int32_t Range(std::int32_t min, std::int32_t max) = 0;
  // A float in [0, 1], both ends included.
  float Value() { return Range(0.0f, 1.0f); }
};

}  // namespace platform
