#pragma once
#include <cstdint>
#include <random>

#include "platform/random/Random.h"

namespace platform {

// A Mersenne Twister: the same seed gives the same draws.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed);

  float Range(float min, float max) override;
  std::int32_t Range(std::int32_t min, std::int32_t max) override;

 private:
  std::mt19937 engine_;
};

}  // namespace platform
