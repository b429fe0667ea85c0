#pragma once
// One candidate of a weighted draw: its index and its weight.
#include <cstdint>

struct IndexChance {
  IndexChance() = default;
  IndexChance(int32_t i, float weight) : index(i), probabilityWeight(weight) {}

  int32_t index = 0;
  float probabilityWeight = 0;
};
