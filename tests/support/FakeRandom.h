#pragma once
// Random draws a test scripts: queued answers come out first, in order, per form; after them
// the draws come from a seeded generator.
#include <cstdint>
#include <deque>

#include "platform/random/Random.h"
#include "platform/random/SeededRandom.h"

namespace platform::fakes {

class FakeRandom final : public Random {
 public:
  explicit FakeRandom(std::uint32_t seed = 1) : fallback_(seed) {}

  void QueueFloat(float value) { floats_.push_back(value); }
  void QueueInt(std::int32_t value) { ints_.push_back(value); }

  float Range(float min, float max) override {
    if (floats_.empty()) return fallback_.Range(min, max);
    const float value = floats_.front();
    floats_.pop_front();
    return value;
  }
  std::int32_t Range(std::int32_t min, std::int32_t max) override {
    if (ints_.empty()) return fallback_.Range(min, max);
    const std::int32_t value = ints_.front();
    ints_.pop_front();
    return value;
  }

 private:
  SeededRandom fallback_;
  std::deque<float> floats_;
  std::deque<std::int32_t> ints_;
};

}  // namespace platform::fakes
