#pragma once
// A fixed pseudo-random sequence, so every run of a benchmark measures the same scene.
#include <cstdint>

namespace bench {

struct Sequence {
  uint32_t state = 12345;
  float Next(float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

}  // namespace bench
