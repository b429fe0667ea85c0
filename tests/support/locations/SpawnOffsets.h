#pragma once
// Scripted candidate points for the spawn tests: each candidate draws its x then its z offset.
#include <utility>
#include <vector>

#include "support/FakeRandom.h"

namespace vorlane::testing {

inline void QueueOffsets(platform::fakes::FakeRandom& random,
                         const std::vector<std::pair<float, float>>& offsets) {
  for (auto [rx, rz] : offsets) {
    random.QueueFloat(rx);
    random.QueueFloat(rz);
  }
}

}  // namespace vorlane::testing
